#include "engine/runtime/FrameLimiter.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
int gPlatformTarget = 60;
int gChosenTarget = -1;  // -1: the player has not chosen

int Usable(int fps) { return fps <= 0 ? 0 : std::clamp(fps, 10, 240); }
}  // namespace

void FrameLimiter::SetGameTarget(int fps) { gChosenTarget = Usable(fps); }

void FrameLimiter::SetPlatformTarget(int fps) { gPlatformTarget = Usable(fps); }

void FrameLimiter::ClearGameTarget() { gChosenTarget = -1; }

int FrameLimiter::gameTarget() { return gChosenTarget >= 0 ? gChosenTarget : gPlatformTarget; }

void FrameLimiter::Wait(int fps, bool wakeOnEvent) {
  const uint64_t now = SDL_GetPerformanceCounter();
  if (fps <= 0) {
    next_ = now;
    return;
  }
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t period = freq / static_cast<uint64_t>(fps);
  // Behind by more than a frame (a slow frame, a stall): start counting again from now.
  if (next_ == 0 || now > next_ + period) next_ = now;
  next_ += period;
  // Sleep in whole milliseconds while more than two remain, then yield the last stretch.
  while (true) {
    uint64_t t = SDL_GetPerformanceCounter();
    if (t >= next_) break;
    uint64_t leftMs = (next_ - t) * 1000 / freq;
    if (wakeOnEvent) {
      // Waits for an event without taking it from the queue; the frame that follows reads it.
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<uint64_t>(leftMs, 1)))) {
        next_ = SDL_GetPerformanceCounter();
        break;
      }
      continue;
    }
    if (leftMs > 2)
      SDL_Delay(static_cast<Uint32>(leftMs - 1));
    else
      SDL_Delay(0);
  }
}

}  // namespace engine
