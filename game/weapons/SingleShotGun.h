#pragma once
#include "game/weapons/BaseGun.h"

namespace game {

/// Semi-automatic: one shot per press, at most `shootingRate` presses per second count.
class SingleShotGun : public BaseGun {
 public:
  float _nextShootTime = 0.0f;
  void Use(bool isPress) override;
  void Shoot() override;
};

/// A semi-automatic fan: `shootCount` projectiles spread evenly over `totalAngle` degrees, one
/// unit of ammunition each, with one recoil, flash and shake per press.
class MultiShootGun : public SingleShotGun {
 public:
  int shootCount = 3;
  float totalAngle = 30.0f;
  void Awake() override;
  void Shoot() override;
};

}  // namespace game
