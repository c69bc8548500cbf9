#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/ProgressionLook.h"

namespace game {

class BattlePassReward;

/// One reward of a pass level: coins or gems as an amount, a weapon's or an outfit piece's
/// picture and name. A lock covers it below its level, a tick once taken; a paid reward of a
/// pass that is not upgraded opens the upgrade screen when pressed.
class BattlePassRewardItemUI : public engine::Component {
 public:
  engine::Ref<engine::UISprite> sprBack, sprPicture;
  engine::Ref<engine::Label> lblAmount;
  engine::Ref<engine::GameObject> lockOverlay, tick, eliteLock;
  engine::Ref<engine::Button> button;

  /// Shows `reward` (owned by the loaded season) and follows it.
  void Bind(BattlePassReward* reward);
  void Refresh();
  void ClickReward();
  BattlePassReward* reward() const { return reward_; }
  bool wantsUpdates() const override { return false; }

  static BattlePassRewardItemUI* Build(engine::GameObject* parent, const std::string& name,
                                       engine::Vector2 pos, bool paid);

 private:
  BattlePassReward* reward_ = nullptr;
  engine::Subscription pointSub_, upgradeSub_, takeSub_, loadSub_;
};

}  // namespace game
