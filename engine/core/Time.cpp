/*
 * Keeps one process-wide clock: BeginFrame advances real and scaled time, and between
 * BeginFixedStep and EndFixedStep time() and deltaTime() give the fixed-step values instead.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Clock {
  // Totals are doubles so that small deltas still add up over a long run; getters narrow them.
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = Time::kDefaultFixedDeltaTime;
  float timeScale = 1;
  int64_t frameCount = 0;
  bool inFixed = false;
};
Clock gClock;
}  // namespace

float Time::time() { return static_cast<float>(gClock.inFixed ? gClock.fixedTime : gClock.time); }
float Time::unscaledTime() { return static_cast<float>(gClock.unscaledTime); }
float Time::deltaTime() { return gClock.inFixed ? gClock.fixedDeltaTime : gClock.deltaTime; }
float Time::unscaledDeltaTime() { return gClock.unscaledDeltaTime; }
float Time::fixedDeltaTime() { return gClock.fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(gClock.fixedTime); }
float Time::timeScale() { return gClock.timeScale; }
int64_t Time::frameCount() { return gClock.frameCount; }
bool Time::inFixedTimeStep() { return gClock.inFixed; }

void Time::SetTimeScale(float scale) { gClock.timeScale = scale < 0 ? 0 : scale; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero or negative lengths are ignored, which keeps the frame cap above zero.
  if (seconds > 0) gClock.fixedDeltaTime = seconds;
}

void Time::Reset() { gClock = Clock{}; }

void Time::BeginFrame(float realDelta) {
  gClock.frameCount++;
  gClock.unscaledDeltaTime = realDelta;
  gClock.unscaledTime += realDelta;
  float scaled = realDelta * gClock.timeScale;
  // With the default step the cap is 8/60, about 0.133 s: a 0.5 s frame at scale 1 adds 0.133 to
  // time but 0.5 to unscaledTime.
  float cap = gClock.fixedDeltaTime * kMaxFixedStepsPerFrame;
  gClock.deltaTime = scaled > cap ? cap : scaled;
  gClock.time += gClock.deltaTime;
}

void Time::BeginFixedStep() {
  // Advanced before the step runs, so the first step after a reset reads one step length, not 0.
  gClock.fixedTime += gClock.fixedDeltaTime;
  gClock.inFixed = true;
}
void Time::EndFixedStep() { gClock.inFixed = false; }

}  // namespace engine
