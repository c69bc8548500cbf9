/*
 * Fires once per press if the interval has passed and ammunition is left; otherwise the press goes
 * to ClickIfEmpty. The fan gun replaces only Shoot, so it keeps that timing.
 */
#include "game/weapons/SingleShotGun.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"

namespace game {

void SingleShotGun::Use(bool isPress) {
  if (!isPress) return;
  float now = engine::Time::time();
  if (now > _nextShootTime && currentAmmo > 0.0f) {
    Shoot();
    _nextShootTime = now + 1.0f / shootingRate();
  } else {
    ClickIfEmpty();
  }
}

void SingleShotGun::Shoot() {
  ShootNormalProjectile();
  ConsumeAmmo(1);
}

void MultiShootGun::Awake() {
  SingleShotGun::Awake();
  shootCount = std::abs(shootCount);
  totalAngle = std::fabs(totalAngle);
}

void MultiShootGun::Shoot() {
  // One projectile alone flies straight (the spread formula would divide by zero).
  float step = shootCount > 1 ? totalAngle / static_cast<float>(shootCount - 1) : 0.0f;
  // Centres the fan on the aim: 3 projectiles over 30 degrees leave at -15, 0 and 15.
  float start = shootCount > 1 ? -totalAngle / 2.0f : 0.0f;
  for (int i = 0; i < shootCount; ++i) {
    SpawnBullet(MuzzlePosition(), step * static_cast<float>(i) + start);
    ConsumeAmmo(1);
  }
  Recoil();
  SpawnMuzzleFire();
  ShakeCamera();
}

}  // namespace game
