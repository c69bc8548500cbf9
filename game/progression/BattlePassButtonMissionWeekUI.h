#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

/// The tab of week k of the pass: "Week k+1", the week's days, and a lock until that week
/// has begun.
class BattlePassButtonMissionWeekUI : public engine::Component {
 public:
  int weekOrder = 0;
  engine::Ref<engine::Label> lblWeek, lblPeriod;
  engine::Ref<engine::GameObject> lockOverlay;

  void Refresh();
  bool wantsUpdates() const override { return false; }

  /// A tab button (with its `ButtonTabUI`) for week `week`.
  static BattlePassButtonMissionWeekUI* Build(engine::GameObject* parent, int week, engine::Vector2 pos);
};

}  // namespace game
