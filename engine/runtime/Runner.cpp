#include "engine/runtime/Runner.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/SceneManager.h"
#include "engine/services/Services.h"

namespace engine {

Runner::Runner(RunnerOptions options, std::unique_ptr<Presenter> presenter)
    : options_(std::move(options)),
      presenter_(presenter ? std::move(presenter) : std::make_unique<Presenter>()) {}

Runner::~Runner() = default;

Scene& Runner::scene() { return SceneManager::Instance().current(); }

float Runner::NextFrameSeconds() {
  if (!presenter_->hasWindow()) return options_.headlessFrameSeconds;
  uint64_t now = SDL_GetPerformanceCounter();
  if (lastTicks_ == 0) lastTicks_ = now;
  double dt = static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTicks_ = now;
  // A long stall (debugger, window drag) counts as one ordinary frame, not a jump.
  if (dt > 0.25) dt = 1.0 / 60.0;
  return static_cast<float>(dt);
}

bool Runner::Frame() {
  if (quit_) return false;
  if (!presenter_->PollEvents()) {
    quit_ = true;
    return false;
  }
  if (presenter_->paused()) {
    lastTicks_ = 0;
    SDL_Delay(16);
    return true;
  }
  float dt = NextFrameSeconds();
  SceneManager& sm = SceneManager::Instance();
  presenter_->BeginFrame();
  Input::BeginFrame();
  Services::Get().Pump();  // ad events arrive on the main thread, before the frame's logic
  sm.SetInFrame(true);
  sm.current().Tick(dt);
  sm.SetInFrame(false);
  Input::EndFrame();
  presenter_->EndFrame();
  sm.AdvanceLoads();
  elapsed_ += dt;
  frames_++;
  MaybeScreenshot(false);
  if (presenter_->hasWindow()) presenter_->Draw(sm.current());
  if (options_.frames >= 0 && frames_ >= options_.frames) return false;
  if (options_.seconds >= 0 && elapsed_ + 1e-6 >= options_.seconds) return false;
  return true;
}

void Runner::MaybeScreenshot(bool atEnd) {
  if (options_.screenshot.empty() || screenshotDone_) return;
  bool due = atEnd ? true : (options_.screenshotAt >= 0 && elapsed_ + 1e-6 >= options_.screenshotAt);
  if (!due) return;
  screenshotDone_ = true;
  if (presenter_->Screenshot(SceneManager::Instance().current(), options_.screenshot))
    Log::Say("screenshot written to " + options_.screenshot);
  else {
    screenshotFailed_ = true;
    Log::Error("screenshot could not be written to " + options_.screenshot);
  }
}

void Runner::FinishScreenshot() { MaybeScreenshot(true); }

int Runner::Run() {
  while (Frame()) {
  }
  FinishScreenshot();
  return screenshotFailed_ ? 1 : 0;
}

}  // namespace engine
