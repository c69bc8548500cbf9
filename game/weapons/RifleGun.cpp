/*
 * Fires repeatedly while the trigger is held: Use sets a flag and FixedUpdate shoots when the
 * interval has passed.
 */
#include "game/weapons/RifleGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RifleGun::Use(bool isPress) {
  _firing = isPress;
  if (isPress) ClickIfEmpty();
}

void RifleGun::FixedUpdate() {
  Weapon::FixedUpdate();
  float now = engine::Time::time();
  if (_firing && now > _nextShotTime && currentAmmo != 0.0f) {
    Shoot();
    // At 10 shots per second the next is due 0.1 s later.
    _nextShotTime = now + 1.0f / shootingRate();
  }
}

void RifleGun::Shoot() {
  ShootNormalProjectile();
  ConsumeAmmo(1);
}

void RifleGun::Equip(WeaponManager* weaponManager) {
  BaseGun::Equip(weaponManager);
  // A trigger held across a change of hands must be pressed again.
  _firing = false;
}

void RifleGun::UnEquip() {
  BaseGun::UnEquip();
  _firing = false;
}

void TwoMuzzleGun::Shoot() {
  ShootNormalProjectile();
  ConsumeAmmo(1);
  ShootCustomProjectile(secondPoint ? secondPoint->transform().position() : MuzzlePosition(), 0.0f);
}

}  // namespace game
