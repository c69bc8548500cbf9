#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class BattlePassRewardItemUI;
struct BattlePassRewardLevel;

/// One level of the pass's reward track: its number and its free and two paid rewards.
class BattlePassRewardLevelUI : public engine::Component {
 public:
  engine::Ref<engine::Label> lblLevel;
  engine::Ref<BattlePassRewardItemUI> itemFree, itemPaid1, itemPaid2;

  void Bind(BattlePassRewardLevel& level);
  bool wantsUpdates() const override { return false; }

  static BattlePassRewardLevelUI* Build(engine::GameObject* parent, const std::string& name);
};

}  // namespace game
