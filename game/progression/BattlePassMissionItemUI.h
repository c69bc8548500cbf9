#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/ProgressionLook.h"

namespace game {

class BattlePassMission;

/// One battle-pass mission of a week: the points it pays, its description in a free or an
/// elite frame, its progress, and a grey button until it is complete, then a collect button,
/// then a completed mark. Collecting an elite mission of a pass that is not upgraded opens the
/// upgrade screen instead.
class BattlePassMissionItemUI : public engine::Component {
 public:
  engine::Ref<engine::Label> lblPoint, lblDescription, lblProgress;
  engine::Ref<engine::GameObject> freeFrame, paidFrame, completed;
  engine::Ref<engine::Button> buttonCollect, buttonCantCollect;

  void Bind(BattlePassMission* mission);
  void Refresh();
  void ClickCollect();
  BattlePassMission* mission() const { return mission_; }
  bool wantsUpdates() const override { return false; }

  static BattlePassMissionItemUI* Build(engine::GameObject* parent, const std::string& name);

 private:
  BattlePassMission* mission_ = nullptr;
  engine::Subscription changeSub_, loadSub_;
};

}  // namespace game
