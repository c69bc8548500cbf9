#include "game/ai/PickingUpWeaponState.h"

#include "engine/core/GameObject.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/SpiderController.h"
#include "game/weapons/Weapon.h"

namespace game {

void PickingUpWeaponState::UpdateState() {
  SpiderController* self = _spiderController();
  SpiderMoveHelper* move = _spiderMoveHelper();
  if (!self || !move) return;
  if (Weapon* weapon = self->GetNearestWeaponCanPickUp())
    move->MoveToTarget(weapon->transform().position(), 0.0f);
}

}  // namespace game
