#pragma once
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
}

namespace game {

/// The main menu: the game's title, the player's level and the play button.
class MenuUI : public GameUI<MenuUI> {
 public:
  /// Notification dots and the battle-pass lock (shown once those screens exist).
  engine::Ref<engine::GameObject> notifyMission, notifyAchievement, lockBattlePass;
  bool IsShowButton = false;
  /// Shows "Level N".
  engine::Ref<engine::Label> lblLevel;

  /// Base show, the level label and the menu music.
  void SShow() override;
  /// Starts a level.
  void ClickPlay();
  /// Writes "Click Setting" and opens the settings.
  void ClickSetting();
  void ShowButton() {}
  void HideButton() {}

  /// Builds the menu under the UI root.
  static MenuUI* Build(engine::GameObject* uiRoot);
};

}  // namespace game
