/*
 * Tests two beam weapons, a cannon that hits continuously and a gun that charges before one
 * piercing shot. Duel sets up the common case: two fighters on a floor, the gun in the shooter's
 * hand and time for the aim to settle on the target. Tests then press and release the trigger
 * through Use, step frames, and compare ammo, health and shot counts with the numbers given to the
 * gun.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/weapons/LaserCannon.h"
#include "game/weapons/XGun.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Json;
using engine::Vector2;

struct BeamWeaponsTest : WeaponTest {
  SpiderController* Fighter(Vector2 feet) {
    // The floor is shared and added with the first fighter only, since a test may call this again
    // for a third one.
    if (!floor_) FighterSandbox::AddFloor(scene);
    floor_ = true;
    SpiderController* s = Spawn(feet);
    s->RestoreHealth(100);
    return s;
  }
  // The stat entry that gives a gun its charge time. Passing no such entry to Duel leaves the gun
  // without a charge.
  static Json ChargeTime(float seconds) {
    return Json::array({Json{{"type", "XGunChargeDuration"}, {"baseValue", seconds}, {"upgradable", false}}});
  }
  /// A gun of `kind` in the hand of a fighter at the origin, aimed along +x at a fighter
  /// `distance` away; returns the gun.
  template <class T>
  T* Duel(const char* kind, float damage, float ammo, float distance, Json extra = Json::array()) {
    shooter = Fighter({0, 0});
    target = Fighter({distance, 0});
    Seconds(1.0f);
    auto* gun =
        MakeGun<T>(GunContent(kind, damage, ammo, 1, 0, extra), shooter->GetPosition() + Vector2{0, 6});
    gun->CanPickUp = false;
    // Registered before the gun is equipped, so the aim has a target during the half second that
    // follows.
    shooter->RegisterEnemies({target});
    shooter->weaponManager->EquipWeapon(gun);
    Seconds(0.5f);  // the aim settles on the target
    return gun;
  }
  SpiderController* shooter = nullptr;
  SpiderController* target = nullptr;
  bool floor_ = false;
};

TEST_F(BeamWeaponsTest, TheBeamSpendsOneUnitAndDealsItsDamageEveryPhysicsStep) {
  auto* cannon = Duel<LaserCannon>("LaserCannon", 2, 30, 40);
  // A baseline, so that only shots from the beam itself are counted.
  const int shotsBefore = shooter->stat->shoot;
  cannon->Use(true);
  Frames(10);
  EXPECT_EQ(cannon->beamSteps(), 10);
  EXPECT_FLOAT_EQ(cannon->currentAmmo, 20.0f);
  EXPECT_EQ(shooter->stat->shoot - shotsBefore, 10);
  // Ten steps of 2 damage leave about 80 health. The margin of 3 is the damage of one head hit, 2
  // * 1.5.
  EXPECT_NEAR(target->health->CurrentHealth(), 100.0f - 2.0f * 10, 2.0f * 1.5f)
      << "one hit a step (a head hit is 1.5x)";
  EXPECT_FLOAT_EQ(shooter->health->CurrentHealth(), 100.0f) << "never its holder";
  EXPECT_FALSE(cannon->laserPointers->activeSelf()) << "no sights while the beam is on";
  cannon->Use(false);
  Frames(2);
  EXPECT_TRUE(cannon->laserPointers->activeSelf()) << "ready again at once";
  // Held to the end: the last unit goes, and the empty cannon throws itself away.
  cannon->Use(true);
  // Twenty units are left, so 25 frames outlast them. The step count stops at 30, one for each
  // unit the cannon started with.
  Frames(25);
  EXPECT_EQ(cannon->beamSteps(), 30);
  EXPECT_FALSE(cannon->equipped);
}

TEST_F(BeamWeaponsTest, TheChargeLineSwellsOverTheChargeTimeThenOneShotPiercesAWallAndTwoFighters) {
  auto* gun = Duel<XGun>("XGun", 20, 3, 30, ChargeTime(0.5f));
  // Not registered as an enemy, so it is hit for standing in the line and not for being aimed at.
  // The wall at 45 lies between the fighters at 30 and 60.
  SpiderController* behind = Fighter({60, 0});
  engine::GameObject* wall = scene.CreateGameObject("Wall");
  wall->SetLayer(engine::LayerMask::NameToLayer("World"));
  wall->transform().SetPosition({45, 10});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({2, 40});
  Frames(2);
  const float w0 = gun->renderLaser->widthMultiplier;
  gun->Use(true);
  // Released at once, yet the shot still comes: a single press commits the gun to the whole
  // charge.
  gun->Use(false);
  EXPECT_FALSE(gun->loaded());
  Frames(1);
  EXPECT_NEAR(gun->renderLaser->widthMultiplier - w0, 2 * (5.0f - w0) / 0.5f / 60.0f, 0.02f)
      << "the line grows by |5 - w| / chargeDuration per second";
  gun->Use(true);  // pressed again during the charge: nothing
  // Outlasts the 0.5 s charge but leaves no room for a second one, so a count of one shows that
  // the extra press was not queued.
  Seconds(0.7f);
  EXPECT_EQ(gun->shotsFired(), 1);
  EXPECT_FLOAT_EQ(gun->currentAmmo, 2.0f);
  EXPECT_EQ(gun->lastShotTargets(), 2) << "the near fighter and the one behind the wall";
  EXPECT_LT(target->health->CurrentHealth(), 100.0f);
  EXPECT_LT(behind->health->CurrentHealth(), 100.0f);
  // The floor of 70 allows one head hit of 30. Two body hits of 20 would leave 60 and fail.
  EXPECT_GE(target->health->CurrentHealth(), 100.0f - 20.0f * 1.5f)
      << "once, whatever number of limbs it crossed";
  EXPECT_FLOAT_EQ(shooter->health->CurrentHealth(), 100.0f);
}

TEST_F(BeamWeaponsTest, AChargeGunWithoutAChargeTimeShootsAtOnce) {
  auto* gun = Duel<XGun>("XGun", 20, 3, 30);
  gun->Use(true);
  // A single frame is enough here, with the trigger still held, so the shot does not wait for a
  // release.
  Frames(1);
  EXPECT_EQ(gun->shotsFired(), 1);
  EXPECT_LT(target->health->CurrentHealth(), 100.0f);
}

}  // namespace
}  // namespace game::testing
