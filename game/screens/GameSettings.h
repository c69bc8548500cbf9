#pragma once
#include "game/common/Singleton.h"

namespace game {

/// Game-wide settings of the running scene: pause, slow motion and the time scale to return
/// to. The match controller slows time at a death and at the end of a level and restores it
/// here; the settings screen pauses the match.
class GameSettings : public Singleton<GameSettings> {
 public:
  /// Time scale of slow motion, and its physics step (so physics still runs 60 steps per
  /// second of real time).
  static constexpr float kSlowTimeScale = 0.1f;
  static constexpr float kSlowFixedDeltaTime = 0.0016666667f;
  static constexpr float kNormalFixedDeltaTime = 0.016666668f;

  /// Remembers the time scale in force as the default.
  void LoadOnceTime() override;

  /// Stops game time.
  void PauseGame();
  /// Back to the default time scale and the 1/60 s physics step.
  void UnpauseGame();
  bool GamePaused() const { return _gamePaused; }
  /// Sets the paused flag; time scale 0 when paused, the default otherwise (the physics step
  /// is left as it is).
  void SetGamePaused(bool paused);
  /// Time scale 0.1 with a 1/600 s physics step.
  void SlowTime();
  float defaultTimeScale() const { return _defaultTimeScale; }

  bool wantsUpdates() const override { return false; }

  // --- for code that may run without a settings object in its scene ---
  /// Clears the paused flag and restores the default time scale and the 1/60 s step.
  static void RestoreNormalTime();
  /// Slow motion through the scene's settings, or straight on the clock without one.
  static void EnterSlowTime();

 private:
  bool _gamePaused = false;
  float _defaultTimeScale = 1.0f;
};

}  // namespace game
