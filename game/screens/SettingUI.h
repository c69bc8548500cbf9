#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class ButtonOnOff;

/// The settings dialog, and the pause panel of a fight: sound, music and camera zoom (each a
/// slider with - and + buttons for keys and pads), the damage-number, vibration,
/// pause-when-away, full-screen and zero-gravity switches, the graphics level and the window's
/// frame rate. Opened from the match it is
/// titled "PAUSED", stops the game and offers the way home; the home sequence keeps the game
/// stopped until the arena is gone.
class SettingUI : public GameUI<SettingUI> {
 public:
  /// Opened over a running match.
  bool showFromIngame = false;
  engine::Ref<TweenManager> tweenButtonHomeShow, tweenButtonHomeHide;
  engine::Ref<engine::GameObject> btnHome, btnClose;
  engine::Ref<engine::Label> lblTitle, lblClose;
  engine::Ref<engine::Slider> sliderSound, sliderMusic, sliderCameraFOV;
  /// "On"/"Off" of the two profile switches, the graphics level's name and the frame rate
  /// (shown by `GameSettings`).
  engine::Ref<engine::Label> lblShowDamageState, lblVibrationState, lblGraphicValue, lblFrameRateValue;
  engine::Ref<ButtonOnOff> switchShowDamage, switchVibration, switchPauseOnFocusLoss, switchFullscreen;
  /// Every fight without gravity.
  engine::Ref<ButtonOnOff> switchZeroGravity;

  using GameUI<SettingUI>::SShow;
  /// Shows the dialog; from the match it pauses the game and shows the home button.
  void SShow(bool fromInGame);
  /// Hides it; when it came from the match the game resumes (unless it is going home).
  void HHide() override;
  void ClickClose();
  void ClickBack() { ClickClose(); }
  /// Leaves the match for the menu.
  void ClickHome();
  /// Esc / B / Start close the dialog, from the menu and from the match.
  bool OnBackKey(BackKey) override;
  /// Shows every switch as the settings stand now.
  void RefreshSwitches();
  /// The home sequence is running.
  bool goingHome() const { return goingHome_; }

  void Start() override;

  static SettingUI* Build(engine::GameObject* uiRoot);

 private:
  engine::Sequence Home();
  bool goingHome_ = false;
  engine::Subscription showDamageSub_, vibrationSub_;
};

}  // namespace game
