/*
 * Static pass-throughs from game code to the frame limiter, analytics, remote config and the SDL
 * clipboard; no state is held here, and LogEvent is the one call that catches exceptions.
 */
#include "game/services/CorvaneBridge.h"

#include <SDL.h>

#include <exception>

#include "engine/core/Log.h"
#include "engine/runtime/FrameLimiter.h"
#include "engine/services/Services.h"

namespace game {

void CorvaneBridge::SetTargetFrameRate(int fps) { engine::FrameLimiter::SetPlatformTarget(fps); }

int CorvaneBridge::TargetFrameRate() { return engine::FrameLimiter::gameTarget(); }

void CorvaneBridge::LogEvent(const std::string& eventName) {
  // Analytics must never break the game: whatever goes wrong is a log line.
  try {
    engine::Services::Get().analytics().LogEvent(eventName);
  } catch (const std::exception& e) {
    engine::Log::Warn("analytics event " + eventName + " not logged: " + e.what());
  }
}

std::string CorvaneBridge::GetConfig(const std::string& cfgName) {
  return engine::Services::Get().remoteConfig().GetString(cfgName, "");
}

}  // namespace game

namespace game {

bool CorvaneBridge::ShareGame(const std::string& text) {
  // Without SDL's video subsystem there is no clipboard to reach, so a headless run returns false
  // here; below, SDL reports success as 0.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace game
