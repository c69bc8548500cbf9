#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

/// One day of the daily reward's five-day cycle: its day number, its coins, a border while it
/// is today's, and a tick once its day has passed in the current cycle.
class DailyRewardItemUI : public engine::Component {
 public:
  float day = 1;
  int64_t earnAmount = 0;
  engine::Ref<engine::Label> lblDay, lblAmount;
  engine::Ref<engine::GameObject> border, claimedMark;
  bool isSelected = false;
  bool isClaimed = false;

  /// "Day <day>" and ":coin +<amount>".
  void Start() override;
  /// The border follows `isSelected`, the tick `isClaimed`.
  void Update() override;

  static DailyRewardItemUI* Build(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                  float day, int64_t earnAmount);
};

}  // namespace game
