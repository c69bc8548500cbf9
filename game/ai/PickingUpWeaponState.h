#pragma once
#include "game/ai/SpiderFightingBaseState.h"

namespace game {

/// Empty hands and a free weapon in the arena: walk to it. The hand takes it by itself once
/// close enough.
class PickingUpWeaponState : public SpiderFightingBaseState {
 public:
  void UpdateState() override;
  const char* Name() const override { return "PickingUpWeaponState"; }
};

}  // namespace game
