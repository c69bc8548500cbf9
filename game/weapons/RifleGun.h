#pragma once
#include "game/weapons/BaseGun.h"

namespace game {

/// Automatic: fires while the trigger is held, `shootingRate` shots per second.
class RifleGun : public BaseGun {
 public:
  float _nextShotTime = 0.0f;
  bool _firing = false;

  void Use(bool isPress) override;
  void FixedUpdate() override;
  void Shoot() override;
  void Equip(WeaponManager* weaponManager) override;
  void UnEquip() override;
};

/// An automatic gun with a second barrel: every shot makes two projectiles for one unit.
class TwoMuzzleGun : public RifleGun {
 public:
  engine::Ref<engine::GameObject> secondPoint;
  void Shoot() override;
};

}  // namespace game
