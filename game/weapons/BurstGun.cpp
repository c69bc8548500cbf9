/*
 * Turns one press into a timed series of shots: Use arms the burst, and FixedUpdate fires it, one
 * shot per step at most.
 */
#include "game/weapons/BurstGun.h"

#include "engine/core/Time.h"

namespace game {

void BurstGun::Use(bool isPress) {
  if (!isPress) return;
  float now = engine::Time::time();
  if (!burstShoot && now > nextShootTime && currentAmmo > 0.0f) {
    burstBullet = burstCount;
    nextTimeBurst = now;
    burstShoot = true;
  } else {
    ClickIfEmpty();
  }
}

void BurstGun::FixedUpdate() {
  Weapon::FixedUpdate();
  if (!burstShoot) return;
  float now = engine::Time::time();
  if (now > nextTimeBurst && currentAmmo > 0.0f && burstBullet > 0) {
    burstBullet -= 1;
    ShootNormalProjectile();
    ConsumeAmmo(1);
    nextTimeBurst = now + burstDelay;
    if (burstBullet == 0) {
      burstShoot = false;
      // The pause counts from the last shot: a rate of 2 allows the next burst after 0.5 s.
      nextShootTime = now + 1.0f / shootingRate();
    }
  }
}

}  // namespace game
