#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/screens/GameUI.h"

namespace engine {
class Label;
}

namespace game {

/// The offer to upgrade this month's pass to Elite for 600 gems: the elite missions and the two
/// paid rewards of every level open until the month ends.
class BattlePassUpgradeUI : public GameUI<BattlePassUpgradeUI> {
 public:
  engine::Ref<engine::Label> lblTitle, lblGems;

  void Awake() override;
  void SShow() override;
  /// Upgrades with 600 gems while the pass is open and not yet upgraded; too few gems flash
  /// the gem count and change nothing.
  void ClickGem();
  void ClickBack();
  bool wantsUpdates() const override { return false; }

  static BattlePassUpgradeUI* Build(engine::GameObject* uiRoot);

 private:
  void ShowGems();
  std::vector<engine::Subscription> subs_;
};

}  // namespace game
