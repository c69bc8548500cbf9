#pragma once
#include "game/weapons/BaseGun.h"

namespace game {

/// A press starts a burst of `burstCount` shots `burstDelay` apart; bursts are 1 / shootingRate
/// apart. Releasing does not stop a burst.
class BurstGun : public BaseGun {
 public:
  float burstDelay = 0.1f;
  int burstCount = 3;
  int burstBullet = 0;
  float nextShootTime = 0.0f;
  bool burstShoot = false;
  float nextTimeBurst = 0.0f;

  void Use(bool isPress) override;
  void FixedUpdate() override;
};

}  // namespace game
