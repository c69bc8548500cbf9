/*
 * Runs the frame loop: events, time step, scene tick, scene loads, then drawing and waiting when
 * there is a window. Frame makes one pass and tells whether to go on; Run repeats it, then takes a
 * screenshot still owed and returns the exit code. elapsed_ and frames_ advance only in passes
 * that tick the scene, so paused time counts toward neither limit. In lastTicks_ and lastFrameEnd_
 * zero means there is no earlier moment to measure from.
 */
#include "engine/runtime/Runner.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"

namespace engine {

// A null presenter is replaced by the base one, whose methods do nothing, so the other methods can
// use presenter_ without checking it.
Runner::Runner(RunnerOptions options, std::unique_ptr<Presenter> presenter)
    : options_(std::move(options)),
      presenter_(presenter ? std::move(presenter) : std::make_unique<Presenter>()) {}

Runner::~Runner() = default;

Scene& Runner::scene() { return SceneManager::Instance().current(); }

float Runner::NextFrameSeconds() {
  if (!presenter_->hasWindow()) return options_.headlessFrameSeconds;
  uint64_t now = SDL_GetPerformanceCounter();
  // The first frame, and the first after a pause, gets a step of zero.
  if (lastTicks_ == 0) lastTicks_ = now;
  double dt = static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTicks_ = now;
  // A long stall (debugger, window drag) counts as one ordinary frame, not a jump.
  if (dt > 0.25) dt = 1.0 / 60.0;
  return static_cast<float>(dt);
}

namespace {
double SecondsBetween(uint64_t from, uint64_t to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

bool Runner::Frame() {
  if (quit_) return false;
  const uint64_t workStart = SDL_GetPerformanceCounter();
  if (!presenter_->PollEvents()) {
    quit_ = true;
    return false;
  }
  if (presenter_->paused()) {
    // In the background or hidden: nothing advances and nothing is drawn; look for events a
    // few times a second.
    lastTicks_ = 0;
    // Clearing both marks keeps paused time out of the next step and out of the frame statistics.
    lastFrameEnd_ = 0;
    SDL_Delay(50);
    return true;
  }
  const uint64_t logicStart = SDL_GetPerformanceCounter();
  float dt = NextFrameSeconds();
  SceneManager& sm = SceneManager::Instance();
  presenter_->BeginFrame();
  Input::BeginFrame();
  Services::Get().Pump();  // ad events arrive on the main thread, before the frame's logic
  // The flag covers the tick only. Loads advance after it is cleared, and the current scene is
  // looked up again for the screenshot and for drawing.
  sm.SetInFrame(true);
  sm.current().Tick(dt);
  sm.SetInFrame(false);
  Input::EndFrame();
  presenter_->EndFrame();
  sm.AdvanceLoads();
  // Values a locked save file kept back are written as soon as it frees up.
  if (PreferenceStore::HasCurrent()) PreferenceStore::Current().RetryPending();
  elapsed_ += dt;
  frames_++;
  // Happens before drawStart is read, so in a window the time a screenshot takes is counted as
  // logic.
  MaybeScreenshot(false);
  if (presenter_->hasWindow()) {
    const uint64_t drawStart = SDL_GetPerformanceCounter();
    if (options_.drawerStats) Renderer::SetProfiling(true);
    presenter_->Draw(sm.current());
    // Read before the limiter waits, so the wait is not part of the work.
    const uint64_t workEnd = SDL_GetPerformanceCounter();
    FramePhases phases;
    phases.events = SecondsBetween(workStart, logicStart);
    phases.logic = SecondsBetween(logicStart, drawStart);
    phases.world = Renderer::lastStats().worldSeconds;
    phases.overlays = Renderer::lastStats().overlaySeconds;
    // Presenting is what remains of the drawing time: 6 ms in total with 3 ms world and 1 ms
    // overlays leaves 2 ms.
    phases.present = std::max(0.0, SecondsBetween(drawStart, workEnd) - phases.world - phases.overlays);
    const bool restful = Restful();
    if (restful)
      limiter_.Wait(FrameLimiter::kRestfulTarget, true);
    else
      limiter_.Wait(FrameLimiter::gameTarget());
    if (options_.frameStats) NoteFrame(workStart, workEnd, restful, phases);
    if (options_.drawerStats && !restful) frameStats_.AddDrawers(Renderer::lastStats().secondsByKind);
  }
  // The limits are checked after the frame, so a limit of 0 still runs one; a negative limit is
  // off.
  if (options_.frames >= 0 && frames_ >= options_.frames) return false;
  // The small tolerance keeps rounding in the summed steps from costing an extra frame.
  if (options_.seconds >= 0 && elapsed_ + 1e-6 >= options_.seconds) return false;
  return true;
}

// Frames at the game's rate only, each with the time since the previous such frame ended.
void Runner::NoteFrame(uint64_t workStart, uint64_t workEnd, bool restful, const FramePhases& phases) {
  const uint64_t now = SDL_GetPerformanceCounter();
  // Without an earlier mark there is no interval to measure, so such a frame only sets the mark
  // for the next one.
  if (!restful && lastFrameEnd_ != 0)
    frameStats_.Add(SecondsBetween(workStart, workEnd), SecondsBetween(lastFrameEnd_, now), phases);
  lastFrameEnd_ = restful ? 0 : now;
}

bool Runner::Restful() {
  constexpr double kQuietSeconds = 2.0;
  if (presenter_->secondsSinceInput() < kQuietSeconds) return false;
  if (Time::timeScale() <= 0.0f) return true;
  PhysicsWorld* world = SceneManager::Instance().current().FindSystem<PhysicsWorld>();
  // A scene without a physics world counts as still.
  return !world || world->awakeBodyCount() == 0;
}

void Runner::MaybeScreenshot(bool atEnd) {
  if (options_.screenshot.empty() || screenshotDone_) return;
  bool due = atEnd ? true : (options_.screenshotAt >= 0 && elapsed_ + 1e-6 >= options_.screenshotAt);
  if (!due) return;
  // Set before the attempt, so a failed screenshot is not tried again.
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
  if (options_.frameStats && frameStats_.frames() > 0) Log::Say(frameStats_.Summary());
  if (options_.drawerStats && frameStats_.frames() > 0) Log::Say(frameStats_.DrawerSummary());
  return screenshotFailed_ ? 1 : 0;
}

}  // namespace engine
