#pragma once
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
}

namespace game {

/// The main menu: the title, the player's level, the play button, the settings gear and one
/// button for each screen around the fights (shop, missions, achievements, training, battle
/// pass, daily reward, online bonus, VIP). Each of those opens the screen registered under its
/// name in `ScreenDirectory` (a box says it is coming while there is none) and carries the
/// notification dot that screen posts there; the battle pass also shows a lock while it is
/// not available.
class MenuUI : public GameUI<MenuUI> {
 public:
  /// Notification dots and the battle-pass lock.
  engine::Ref<engine::GameObject> notifyMission, notifyAchievement, lockBattlePass;
  bool IsShowButton = false;
  /// Shows "Level N".
  engine::Ref<engine::Label> lblLevel;
  /// Every button's dot, by its screen's name in `ScreenDirectory`.
  std::map<std::string, engine::Ref<engine::GameObject>> notifyDots;

  /// Base show, the level label, the dots and the menu music.
  void SShow() override;
  /// Starts a level.
  void ClickPlay();
  /// Writes "Click Setting" and opens the settings.
  void ClickSetting();
  void ClickShop();
  void ClickMission();
  void ClickAchievement();
  void ClickTraining();
  void ClickBattlePass();
  void ClickDailyReward();
  void ClickOnlineBonus();
  void ClickVip();
  void ShowButton() {}
  void HideButton() {}
  /// Shows every dot and the lock as `ScreenDirectory` holds them now.
  void RefreshNotifications();

  /// Subscribes to the dots and the lock, then asks for fresh ones.
  void Start() override;

  /// Builds the menu under the UI root.
  static MenuUI* Build(engine::GameObject* uiRoot);

 private:
  void Open(const char* name, const char* title);
  void ShowDot(const std::string& name, bool on);
  engine::Subscription dotSub_, lockSub_;
};

}  // namespace game
