#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/arena/IGravitySwitch.h"
#include "game/common/Singleton.h"

namespace engine {
class Label;
}

namespace game {

/// Game-wide settings of the running scene: pause, slow motion and the time scale to return
/// to, the gravity switch of zero-gravity arenas, the damage-number and vibration switches
/// (kept in the profile) and the graphics level (kept under "Graphic": 0 LOW, 1 MEDIUM,
/// 2 HIGH). The graphics level changes what is drawn: LOW drops the weather and thins the
/// decorative particles, HIGH adds drop shadows under the arena's ground. Desktop players also
/// choose here whether the game pauses when its window loses focus ("PauseOnFocusLoss", on by
/// default). Players may also switch every fight to zero gravity ("ZeroGravity", off by
/// default); arenas built weightless are played without gravity either way.
class GameSettings : public Singleton<GameSettings>, public IGravitySwitch {
 public:
  /// Time scale of slow motion, and its physics step (so physics still runs 60 steps per
  /// second of real time).
  static constexpr float kSlowTimeScale = 0.1f;
  static constexpr float kSlowFixedDeltaTime = 0.0016666667f;
  static constexpr float kNormalFixedDeltaTime = 0.016666668f;
  /// Preference keys and the graphics levels.
  static constexpr const char* kGraphicKey = "Graphic";
  static constexpr const char* kPauseOnFocusLossKey = "PauseOnFocusLoss";
  static constexpr const char* kZeroGravityKey = "ZeroGravity";
  static constexpr int kLow = 0, kMedium = 1, kHigh = 2;
  /// Share of decorative particles drawn at LOW.
  static constexpr float kLowParticles = 0.35f;

  engine::Color colorButtonOn{0.45f, 0.95f, 0.5f, 1.0f};
  engine::Color colorButtonOff{0.95f, 0.45f, 0.45f, 1.0f};
  engine::Ref<engine::Label> lblButtonShowDamage, lblButtonVibration, lblGraphic, lblFrameRate;

  /// Remembers the gravity and time scale in force as the defaults, asks for 60 frames a
  /// second, applies the graphics level and shows the labels.
  void LoadOnceTime() override;
  void Start() override;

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

  /// Gravity off (zero) or back to the default.
  void SetZeroGravity(bool active);
  bool IsZeroGravity() const { return _zeroGravity; }
  /// The player's zero-gravity switch (stored; off by default).
  static bool ZeroGravitySwitch();
  /// Stores the switch and applies it at once (gravity stays off on a weightless arena).
  void SetZeroGravitySwitch(bool on);
  /// Zero-gravity markers of the arena came or went: gravity is off while one lives or the
  /// player's switch is on.
  void OnZeroGravityZones(bool anyActive) override;

  /// Toggle the profile's switches; the labels follow the profile's change events.
  void ClickShowDamage();
  void ClickVibration();
  /// One graphics level up (not past HIGH) or down (not past LOW), applied at once.
  void NextGraphics();
  void PrevGraphics();
  /// The stored level, read clamped to 0..2 (a stored 5 is HIGH).
  static int CurrentGraphic();
  static void SetCurrentGraphic(int level);
  /// "LOW", "MEDIUM" or "HIGH".
  static const char* GraphicName(int level);
  /// Makes the renderer and the weather follow a graphics level.
  static void ApplyGraphics(int level);
  /// The window's frame rate one step up or down the choices 30, 60, 120, unlimited (not past
  /// either end), stored under "FrameRate" (0 for unlimited) and applied at once.
  void NextFrameRate();
  void PrevFrameRate();
  /// The rate the window is held to now, as one of the choices (0: unlimited).
  static int CurrentFrameRate();
  /// "30 FPS", "60 FPS", "120 FPS" or "UNLIMITED".
  static std::string FrameRateName(int fps);
  void ShowFrameRateLabel();
  /// Pause when the window loses focus (stored; on by default).
  static bool PauseOnFocusLoss();
  static void SetPauseOnFocusLoss(bool on);
  /// The window lost focus: a running fight opens its pause panel (when the setting is on).
  static void PauseForFocusLoss();

  void ShowSwitchLabels();
  void ShowGraphicLabel();

  bool wantsUpdates() const override { return false; }

  // --- for code that may run without a settings object in its scene ---
  /// Clears the paused flag and restores the default time scale and the 1/60 s step.
  static void RestoreNormalTime();
  /// Slow motion through the scene's settings, or straight on the clock without one.
  static void EnterSlowTime();

 private:
  void ChangeGraphics(int delta);
  void ChangeFrameRate(int delta);
  static void ShowSwitch(engine::Label* label, bool on, engine::Color onColor, engine::Color offColor);

  bool _zeroGravity = false;
  engine::Vector2 _defaultGravity;
  bool _gamePaused = false;
  float _defaultTimeScale = 1.0f;
  engine::Subscription showDamageSub_, vibrationSub_, focusSub_;
};

}  // namespace game
