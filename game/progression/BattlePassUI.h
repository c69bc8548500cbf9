#pragma once
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/ProgressionLook.h"
#include "game/screens/GameUI.h"

namespace engine {
class Grid;
}

namespace game {

class BattlePassButtonMissionWeekUI;
class BattlePassMissionItemUI;
class BattlePassRewardLevelUI;
class TabManagerUI;

/// The month's battle pass: the pass level with its progress toward the next one, the four
/// weeks' missions behind their tabs, the track of thirty reward levels (one free and two elite
/// rewards each), the upgrade offer and "collect all". Locks the menu's button on the days the
/// pass is closed.
class BattlePassUI : public GameUI<BattlePassUI> {
 public:
  engine::Ref<engine::Label> lblLevel, lblProgress, lblSeason, lblClosed;
  engine::Ref<engine::UISprite> progressFill;
  int progressMaxWidth = 0;
  engine::Ref<engine::GameObject> btnUpgrade, eliteBadge;
  engine::Ref<engine::Grid> rewardGrid;
  std::array<engine::Ref<engine::Grid>, 4> weekGrids;
  std::array<engine::Ref<BattlePassButtonMissionWeekUI>, 4> weekTabs;
  engine::Ref<TabManagerUI> tabs;
  std::vector<engine::Ref<BattlePassRewardLevelUI>> rewardLevels;
  std::vector<engine::Ref<BattlePassMissionItemUI>> missionItems;

  void Awake() override;
  void Start() override;
  void SShow() override;
  /// Builds the reward rows and the mission items of the loaded season (again, after a reload).
  void BuildContent();
  /// The pass level and the progress toward the next one.
  void RefreshLevel();
  void RefreshUpgrade();
  void ClickBack();
  void ClickUpgrade();
  void ClickCollectAll();
  bool wantsUpdates() const override { return false; }

  static BattlePassUI* Build(engine::GameObject* uiRoot);

 private:
  void RefreshLock();
  std::vector<engine::Subscription> subs_;
};

}  // namespace game
