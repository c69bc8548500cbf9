#pragma once
#include <cstdint>

namespace engine {

/// The game clock. The frame loop advances it; game code reads it like a static facade.
/// `time` is scaled game time (inside a fixed step it is the fixed-step time), `unscaledTime`
/// real time since start. Seconds throughout.
class Time {
 public:
  static float time();
  static float unscaledTime();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static int64_t frameCount();
  static bool inFixedTimeStep();

  /// 0 stops game time (and physics); real-time waits go on.
  static void SetTimeScale(float scale);
  /// Length of one physics step in game seconds (default 1/60).
  static void SetFixedDeltaTime(float seconds);

  static constexpr float kDefaultFixedDeltaTime = 1.0f / 60.0f;
  /// A frame runs at most this many physics steps; game time beyond that is not counted, so
  /// one slow frame cannot snowball.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  // --- driven by the frame loop ---
  /// Back to zero with time scale 1 and the default step (tests, new runs).
  static void Reset();
  /// Starts a frame of `realDelta` real seconds.
  static void BeginFrame(float realDelta);
  /// Marks entering/leaving a fixed step; inside, `time` reads the fixed time.
  static void BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace engine
