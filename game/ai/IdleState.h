#pragma once
#include "game/ai/SpiderFightingBaseState.h"

namespace game {

/// No enemy left: the fighter stands still.
class IdleState : public SpiderFightingBaseState {
 public:
  void UpdateState() override;
  const char* Name() const override { return "IdleState"; }
};

}  // namespace game
