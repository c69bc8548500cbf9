#include "game/fighter/PickUpVacuum.h"

#include "engine/core/GameObject.h"
#include "game/fighter/WeaponManager.h"

namespace game {

void PickUpVacuum::Awake() {
  if (!weaponManager) weaponManager = GetComponentInParent<WeaponManager>(true);
}

void PickUpVacuum::OnEquip(bool isPress) {
  _tryingToVacuum = isPress && weaponManager && weaponManager->tryingToPickupWeapon;
}

}  // namespace game
