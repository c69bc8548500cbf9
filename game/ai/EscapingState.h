#pragma once
#include "game/ai/SpiderFightingBaseState.h"

namespace game {

/// Empty hands and nothing to pick up: keep away from the enemy, beyond its attack range
/// scaled by `safeDistanceMultiply`.
class EscapingState : public SpiderFightingBaseState {
 public:
  float safeDistanceMultiply = 100.0f;

  /// 0.6 + 1.4 x amount.
  void SetAILevel(float amount) override;
  void UpdateState() override;
  const char* Name() const override { return "EscapingState"; }
};

}  // namespace game
