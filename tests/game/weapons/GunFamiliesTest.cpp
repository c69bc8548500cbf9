/*
 * Fires guns of several families and checks their rate, ammunition use, spread, recoil, reloading
 * and what their projectiles carry. The tests build a gun from content values, press or release it
 * through Use, step frames, and compare the projectile count and remaining ammunition with figures
 * worked out by hand. A press can fire within the call itself, so some checks follow it directly,
 * while held fire, bursts, reloads and mirroring need frames to pass. Projectiles are found by
 * searching the scene's objects, with destroyed ones skipped where bullets are looked for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/AutoFlipGun.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletController.h"
#include "game/weapons/BurstGun.h"
#include "game/weapons/DamageOnParticle.h"
#include "game/weapons/FlameGun.h"
#include "game/weapons/RifleGun.h"
#include "game/weapons/SingleShotGun.h"
#include "game/weapons/SingleShotGunReload.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

TEST_F(WeaponTest, ARifleHeldDownFiresAtItsRateUntilReleased) {
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 100, 10));
  gun->Use(true);
  std::vector<int> shots;
  // The steps count from 1 so that a shot in the first frame is recorded as 1. At 10 shots a
  // second over 60 frames, shots come about 6 frames apart, and rounding to whole frames allows 9
  // or 10 of them.
  for (int step = 1; step <= 60; ++step) {
    int before = gun->projectilesFired();
    Frames(1);
    if (gun->projectilesFired() > before) shots.push_back(step);
  }
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots.front(), 1);
  EXPECT_GE(shots.size(), 9u);
  EXPECT_LE(shots.size(), 10u);
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 6, 1);
  EXPECT_FLOAT_EQ(gun->currentAmmo, 100.0f - static_cast<float>(shots.size()));
  gun->Use(false);
  int fired = gun->projectilesFired();
  Seconds(0.5f);
  EXPECT_EQ(gun->projectilesFired(), fired);
}

TEST_F(WeaponTest, TwoMuzzlesMakeTwoProjectilesForOneUnit) {
  auto* gun = MakeGun<TwoMuzzleGun>(GunContent("TwoMuzzleGun", 5, 10, 10));
  gun->Use(true);
  Frames(1);
  gun->Use(false);
  EXPECT_EQ(gun->projectilesFired(), 2);
  // Ammunition is charged for the pull and not for each muzzle: 10 - 1 = 9 with two projectiles
  // out.
  EXPECT_FLOAT_EQ(gun->currentAmmo, 9.0f);
}

TEST_F(WeaponTest, ASemiAutomaticCountsOnePressPerIntervalAndClicksWhenEmpty) {
  // Two units at two shots a second, so presses must be 0.5 s apart to count. The press after 3
  // frames, 0.05 s, is lost; it neither fires nor uses ammunition.
  auto* gun = MakeGun<SingleShotGun>(GunContent("SingleShotGun", 5, 2, 2));
  Frames(1);
  gun->Use(true);
  gun->Use(false);
  Frames(3);
  gun->Use(true);  // within 0.5 s of the first
  EXPECT_EQ(gun->projectilesFired(), 1);
  Seconds(0.5f);
  gun->Use(true);
  EXPECT_EQ(gun->projectilesFired(), 2);
  EXPECT_EQ(gun->currentAmmo, 0.0f);
  Seconds(0.6f);
  gun->Use(true);  // empty: a click, no shot
  EXPECT_EQ(gun->projectilesFired(), 2);
}

TEST_F(WeaponTest, AFanSpreadsItsProjectilesEvenlyAndUsesOneUnitEach) {
  auto* gun = MakeGun<MultiShootGun>(GunContent("MultiShootGun", 5, 20, 2), {0, 40}, 0.0f);
  gun->shootCount = 5;
  // Five projectiles leave four gaps, so neighbours are 40 / 4 = 10 degrees apart and run from -20
  // to +20 around the aim.
  gun->totalAngle = 40;
  Frames(1);
  gun->Use(true);
  EXPECT_EQ(gun->projectilesFired(), 5);
  EXPECT_FLOAT_EQ(gun->currentAmmo, 15.0f);
  std::vector<float> angles;
  for (engine::GameObject* o : scene.objects())
    if (o->GetComponent<Bullet>() && !o->destroyed())
      angles.push_back(o->transform().rotation() - gun->transform().rotation());
  // The scene's order need not be the order of the fan, so the angles are sorted before being
  // compared one by one.
  std::sort(angles.begin(), angles.end());
  ASSERT_EQ(angles.size(), 5u);
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(angles[static_cast<size_t>(i)], -20.0f + 10.0f * static_cast<float>(i), 0.5f);
}

TEST_F(WeaponTest, ABurstRunsOutWithAShotOwedAndTheEmptyGunIsThrown) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun<BurstGun>(GunContent("BurstGun", 5, 2, 2), s->GetPosition() + Vector2{0, 6});
  s->weaponManager->EquipWeapon(gun);
  gun->Use(true);
  gun->Use(false);  // releasing does not stop a burst
  int steps = 0;
  // Ends when the gun leaves the hand; the limit of 60 frames keeps the test finite if it is never
  // thrown.
  while (gun->equipped && steps < 60) {
    Frames(1);
    ++steps;
  }
  EXPECT_EQ(gun->projectilesFired(), 2);
  // The two units are spent but one shot of the burst is still owed, so the burst stays marked as
  // running with a count of 1.
  EXPECT_TRUE(gun->burstShoot);
  EXPECT_EQ(gun->burstBullet, 1);
  EXPECT_FALSE(gun->equipped);  // thrown away once empty
  EXPECT_TRUE(gun->isDissolving);
}

TEST_F(WeaponTest, ReloadingGunsFireOncePerSecondAndIgnorePressesWhileReloading) {
  // The content's rate of 8 would allow a shot every 0.125 s, so the press refused after half a
  // second shows that reloading, not the rate, holds the gun back.
  auto* gun = MakeGun<SingleShotGunReload>(GunContent("SingleShotGunReload", 30, 5, 8));
  Vector2 offset = gun->holdOffset;
  Frames(1);
  gun->Use(true);
  EXPECT_EQ(gun->projectilesFired(), 1);
  EXPECT_FALSE(gun->loaded());
  // The hold offset drops to 0 along x during the reload and must come back to the value
  // remembered above, or the gun would stay misplaced in the hand.
  EXPECT_EQ(gun->holdOffset.x, 0.0f);
  Seconds(0.5f);
  gun->Use(true);
  EXPECT_EQ(gun->projectilesFired(), 1);
  Seconds(0.55f);
  EXPECT_TRUE(gun->loaded());
  EXPECT_EQ(gun->holdOffset.x, offset.x);
  gun->Use(true);
  EXPECT_EQ(gun->projectilesFired(), 2);
}

TEST_F(WeaponTest, ARocketUsesTwoUnitsAndSpeedsItsRocketUp) {
  engine::Json extra =
      engine::Json::array({{{"type", "RocketAcceleration"}, {"baseValue", 100}, {"upgradable", false}}});
  auto* gun = MakeGun<Rocket>(GunContent("Rocket", 30, 3, 1, 0, extra));
  Frames(1);
  gun->Use(true);
  EXPECT_FLOAT_EQ(gun->currentAmmo, 1.0f);
  BulletAcceleration* boost = nullptr;
  for (engine::GameObject* o : scene.objects())
    if (auto* b = o->GetComponent<BulletAcceleration>()) boost = b;
  ASSERT_NE(boost, nullptr);
  EXPECT_FLOAT_EQ(boost->acceleration, 1.1f);
  Seconds(1.05f);
  gun->Use(true);
  // A shot costs two units and needs only some ammunition left, not two: 3 - 2 = 1, then 1 - 2 =
  // -1. The count may thus end below zero.
  EXPECT_FLOAT_EQ(gun->currentAmmo, -1.0f);
  EXPECT_EQ(gun->projectilesFired(), 2);
}

TEST_F(WeaponTest, ShotgunAndFlameParticlesCarryTheGunsDamage) {
  auto* shotgun = MakeGun<Shotgun>(GunContent("Shotgun", 25, 4, 1));
  EXPECT_FLOAT_EQ(shotgun->shotParticles->GetComponent<DamageOnParticle>()->damage, 25.0f);
  struct Case {
    float damage;
    float flame;
  };
  // Flame particles carry a tenth of the gun's damage with the fraction dropped: 25 gives 2, 10
  // gives 1 and 9 gives 0. The shotgun's particles carry the full figure.
  for (Case c : {Case{25, 2}, Case{9, 0}, Case{10, 1}}) {
    auto* flame = MakeGun<FlameGun>(GunContent("FlameGun", c.damage, 3, 1));
    EXPECT_FLOAT_EQ(flame->flameParticle->GetComponent<DamageOnParticle>()->damage, c.flame) << c.damage;
  }
}

TEST_F(WeaponTest, AFlamethrowerBurnsOneStepOfFuelPerFrame) {
  engine::Json extra =
      engine::Json::array({{{"type", "FlameRange"}, {"baseValue", 50}, {"upgradable", false}}});
  auto* gun = MakeGun<FlameGun>(GunContent("FlameGun", 20, 3, 1, 0, extra));
  // A range of 50 becomes a particle lifetime of 0.5 s, which is how far the flame reaches.
  EXPECT_FLOAT_EQ(gun->_flameCustomize->mainFlame->main.startLifetime.constantMax, 0.5f);
  gun->Use(true);
  Frames(30);
  // Fuel is counted in seconds of fire: 30 frames of 1/60 s use 0.5 of the 3 units.
  EXPECT_NEAR(gun->currentAmmo, 3.0f - 30.0f / 60.0f, 1e-3f);
  EXPECT_TRUE(gun->flameParticle->isEmitting());
  gun->Use(false);
  Frames(1);
  EXPECT_FALSE(gun->flameParticle->isEmitting());
}

TEST_F(WeaponTest, AShotKicksTheGunBackAlongItsAimByElevenTenthsOfItsRecoil) {
  // Aimed left (up axis -x): the hit handling pushes r / 10, the kick itself r, both backwards.
  auto* gun = MakeGun<SingleShotGun>(GunContent("SingleShotGun", 5, 5, 1, 50), {0, 40}, 90.0f);
  Frames(1);
  Vector2 before = gun->weaponBody->velocity();
  gun->Use(true);
  // Read straight after the press with no frame between, so gravity has no part in the difference.
  Vector2 dv = gun->weaponBody->velocity() - before;
  // The two pushes add up to 50 / 10 + 50 = 55. Aiming left makes backwards the +x direction,
  // hence the positive sign.
  EXPECT_NEAR(dv.x, 55.0f / gun->weaponBody->mass(), 0.01f);
  EXPECT_NEAR(dv.y, 0.0f, 0.01f);
}

TEST_F(WeaponTest, AHeldGunsProjectileCarriesItsDamageSpeedAndShooter) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun<SingleShotGun>(GunContent("SingleShotGun", 15, 5, 1), s->GetPosition() + Vector2{0, 5});
  EquipmentProperty gloves;
  gloves.id = 1;
  gloves.type = EquipmentProperty::EquipmentType::Gloves;
  gloves.damageIncreasePercent = 50;
  // The gloves are put on before the gun is taken and fired, so their bonus counts: 15 * 1.5 =
  // 22.5, of which the bullet carries 22.
  s->EquipEquipment(gloves);
  s->weaponManager->EquipWeapon(gun);
  ManualAim(s);
  Frames(2);
  gun->Use(true);
  Bullet* bullet = nullptr;
  for (engine::GameObject* o : scene.objects())
    if (auto* b = o->GetComponent<Bullet>(); b && !o->destroyed()) bullet = b;
  ASSERT_NE(bullet, nullptr);
  EXPECT_FLOAT_EQ(bullet->damage, 22.0f);
  EXPECT_FLOAT_EQ(bullet->bulletSpeed, gun->bulletSpeed);
  EXPECT_EQ(bullet->shooter.get(), s);
  // The remainder folds whole turns away, so that 359.99 and -0.01 degrees count as the same
  // direction.
  EXPECT_NEAR(std::remainder(bullet->transform().rotation() - gun->transform().rotation(), 360.0f), 0.0f, 0.01f);
}

TEST_F(WeaponTest, TheSightShowsOnlyWhileTheGunIsHeldAndLoaded) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun<SingleShotGunReload>(GunContent("SingleShotGunReload", 5, 3, 1),
                                           s->GetPosition() + Vector2{0, 5});
  ASSERT_TRUE(gun->laserPointer);
  EXPECT_FALSE(gun->laserPointer->activeSelf());  // lying in the arena
  s->weaponManager->EquipWeapon(gun);
  EXPECT_TRUE(gun->laserPointer->activeSelf());
  Frames(1);
  gun->Use(true);
  EXPECT_FALSE(gun->laserPointer->activeSelf());  // reloading
  Seconds(1.05f);
  EXPECT_TRUE(gun->laserPointer->activeSelf());
  s->weaponManager->ThrowWeapon();
  EXPECT_FALSE(gun->laserPointer->activeSelf());
}

TEST_F(WeaponTest, AGunAimedDownOrLeftIsMirrored) {
  struct Case {
    float rotation;
    bool mirrored;
  };
  // At 180 the gun points down and at 90 left, which are mirrored. 270 and -90 are the same aim to
  // the right, given both ways to show that the angle's range does not matter.
  for (Case c : {Case{180, true}, Case{90, true}, Case{270, false}, Case{-90, false}}) {
    auto* gun = MakeGun(GunContent("RifleGun", 5, 5, 5), {0, 40}, c.rotation);
    ASSERT_NE(gun->_autoFlipGun, nullptr);
    gun->_autoFlipGun->autoFlip = true;
    // Gives the flip time to finish; the scale's sign is checked, not its size.
    Frames(40);
    float x = gun->_autoFlipGun->transform().localScale().x;
    EXPECT_EQ(x < 0.0f, c.mirrored) << c.rotation << " scale " << x;
  }
}

}  // namespace
}  // namespace game::testing
