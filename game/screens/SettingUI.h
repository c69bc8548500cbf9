#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings dialog: sound and music volumes and the camera's zoom-out limit. Opened from the
/// match it pauses the game and offers the way home.
class SettingUI : public GameUI<SettingUI> {
 public:
  /// Opened over a running match.
  bool showFromIngame = false;
  engine::Ref<engine::GameObject> btnHome, btnClose;
  engine::Ref<engine::Slider> sliderSound, sliderMusic, sliderCameraFOV;

  using GameUI<SettingUI>::SShow;
  /// Shows the dialog; from the match it pauses the game and shows the home button.
  void SShow(bool fromInGame);
  /// Hides it; when it came from the match the game resumes.
  void HHide() override;
  void ClickClose();
  void ClickBack() { ClickClose(); }
  /// Leaves the match for the menu.
  void ClickHome();

  static SettingUI* Build(engine::GameObject* uiRoot);

 private:
  engine::Sequence Home();
};

}  // namespace game
