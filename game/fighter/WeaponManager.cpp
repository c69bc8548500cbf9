#include "game/fighter/WeaponManager.h"

#include "game/fighter/IFighterWeapon.h"

namespace game {

void WeaponManager::SetEquippedWeapon(IFighterWeapon* weapon) {
  equipped_ = weapon;
  if (weapon) tryingToPickupWeapon = false;
  OnWeaponChange.Invoke(weapon);
}

void WeaponManager::OnFire(bool isPress) {
  if (equipped_) equipped_->Use(isPress);
}

void WeaponManager::OnEquip(bool isPress) {
  if (!equipped_) {
    tryingToPickupWeapon = isPress;
    return;
  }
  if (isPress) ThrowWeapon();
}

void WeaponManager::UnEquipWeapon() { SetEquippedWeapon(nullptr); }

void WeaponManager::ThrowWeapon() {
  ++throws_;
  SetEquippedWeapon(nullptr);
}

}  // namespace game
