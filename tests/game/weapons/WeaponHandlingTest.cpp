/*
 * Plays a fighter with a gun in a physics scene and checks picking up, throwing, aiming, knocks
 * and dropping. WeaponTest supplies the scene and MakeGun a weightless gun, which then goes into
 * the hand through EquipWeapon or, in the first test, by the fighter's own pick-up. Tests that
 * steer TargetDirection call ManualAim first, because the fighter's self-aim would set it too.
 * Changes that build up over time are checked after a run of frames or seconds, the others right
 * after the call.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/weapons/BulletDisplayController.h"
#include "game/weapons/RifleGun.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

TEST_F(WeaponTest, AnUnarmedFighterTakesAWeaponWithin12UnitsHalfASecondAfterItsHandEmptied) {
  struct Case {
    float distance;
    bool taken;
  };
  for (Case c : {Case{11, true}, Case{20, false}}) {
    scene.Clear();
    SpiderController* s = SettledOnFloor();
    auto* gun =
        MakeGun(GunContent("RifleGun", 5, 10, 5), s->health->transform().position() + Vector2{c.distance, 0});
    // Restarts the wait for a new weapon. The checks at 0.4 s and 0.6 s lie on either side of the
    // half second, as the distances 11 and 20 do around 12.
    s->weaponManager->sinceDropWeapon = 0;
    Seconds(0.4f);
    EXPECT_FALSE(gun->equipped) << c.distance;
    Seconds(0.2f);
    EXPECT_EQ(gun->equipped, c.taken) << c.distance;
  }
}

TEST_F(WeaponTest, AThrowSpinsTheWeaponAgainstItsDirection) {
  struct Case {
    Vector2 aim;
    float spinSign;
  };
  for (Case c : {Case{{-1, 0}, 1.0f}, Case{{1, 0}, -1.0f}}) {
    scene.Clear();
    SpiderController* s = SettledOnFloor();
    ManualAim(s);
    auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 10, 5), s->GetPosition() + Vector2{0, 6});
    s->weaponManager->EquipWeapon(gun);
    s->weaponManager->TargetDirection = c.aim;
    Frames(10);
    s->weaponManager->OnEquip(true);  // the pick-up control with a weapon in hand throws it
    EXPECT_FALSE(gun->equipped);
    EXPECT_EQ(s->weaponManager->lastWeapon.get(), gun);
    Frames(1);
    // A throw to the left must spin with a positive angular velocity and one to the right with a
    // negative one; multiplying by the sign lets one comparison serve both.
    EXPECT_GT(gun->weaponBody->angularVelocity() * c.spinSign, 100.0f) << c.aim.x;
    EXPECT_GT(gun->weaponBody->velocity().x * c.aim.x, 0.0f);
    EXPECT_EQ(s->stat->throwWeapon, 1);
    // Holding the control after the throw does not start the vacuum.
    auto* vacuum = s->GetComponentInChildren<PickUpVacuum>();
    vacuum->OnEquip(true);
    EXPECT_FALSE(vacuum->tryingToVacuum());
  }
}

TEST_F(WeaponTest, AHeldWeaponPointsAlongTheAim) {
  SpiderController* s = SettledOnFloor();
  ManualAim(s);
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 10, 5), s->GetPosition() + Vector2{0, 6});
  s->weaponManager->EquipWeapon(gun);
  for (Vector2 aim : {Vector2{1, 0}, Vector2{0, 1}, Vector2{-1, 0.2f}.normalized()}) {
    s->weaponManager->TargetDirection = aim;
    Seconds(0.7f);
    // Both vectors have length 1, so the product is the cosine of the angle between them, and 0.95
    // allows about 18 degrees.
    EXPECT_GT(Vector2::Dot(gun->transform().up(), aim), 0.95f) << aim.x << "," << aim.y;
  }
}

TEST_F(WeaponTest, TheAmmoBarRidesAboveTheHeldGunAndBlinksWhenItRunsDry) {
  SpiderController* s = SettledOnFloor();
  ManualAim(s);
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 3, 20), s->GetPosition() + Vector2{0, 6});
  s->weaponManager->EquipWeapon(gun);
  // Moves the fighter far off, so a bar left at its old place would miss the gun by about 120
  // units.
  s->GetComponentInChildren<engine::Rigidbody2D>()->SetPosition(s->GetPosition() + Vector2{120, 30});
  Seconds(0.5f);
  engine::Transform* bar = s->transform().Find("AmmoBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->position().x, gun->transform().position().x, 0.5f);
  EXPECT_GT(bar->position().y, gun->transform().position().y + 3.0f);
  auto* display = bar->gameObject().GetComponent<BulletDisplayController>();
  EXPECT_FALSE(display->IsEmpty());
  // Three rounds at a shooting rate of 20 run out within the half second the trigger is held.
  gun->Use(true);
  Seconds(0.5f);
  gun->Use(false);
  EXPECT_EQ(gun->currentAmmo, 0.0f);
  EXPECT_TRUE(display->IsEmpty());
}

TEST_F(WeaponTest, AKnockOnTheWeaponWobblesTheAimAndTheWobbleDecays) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 10, 5), s->GetPosition() + Vector2{0, 6});
  WeaponManager* hand = s->weaponManager.get();
  hand->EquipWeapon(gun);
  int losses = 0;
  auto sub = hand->OnLossWeapon.Subscribe([&] { ++losses; });
  auto* body = s->health->GetComponent<engine::Rigidbody2D>();
  // The doubling below applies to a fighter on the ground, so the test needs that state first.
  ASSERT_TRUE(s->bodyStabilizer->grounded);
  Vector2 v0 = body->velocity();
  hand->AbsorbImpact({0, 200}, false);
  // The body takes half the knock (doubled on the ground, like any knock).
  EXPECT_NEAR(body->velocity().y - v0.y, 200 * 0.5f * 2 * s->health->knockScale / body->mass(), 0.5f);
  EXPECT_TRUE(gun->equipped);
  EXPECT_EQ(losses, 0);
  EXPECT_LE(std::fabs(hand->_temporaryAimOffset), 20.0f);
  // The knock leaves an offset known only to lie within 20 either way, so a fixed 10 is set; one
  // step brings it to 9.5.
  hand->_temporaryAimOffset = 10.0f;
  scene.FixedStep();
  EXPECT_NEAR(hand->_temporaryAimOffset, 9.5f, 1e-4f);
  // A stunning knock strips the weapon.
  hand->AbsorbImpact({0, 200}, true);
  EXPECT_FALSE(gun->equipped);
  EXPECT_EQ(hand->equippedWeapon.get(), nullptr);
  EXPECT_EQ(hand->lastWeapon.get(), gun);
  EXPECT_EQ(losses, 1);
}

TEST_F(WeaponTest, DroppingAWeaponPointedIntoAWallBringsItToTheBody) {
  SpiderController* s = SettledOnFloor();
  ManualAim(s);
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 10, 5), s->GetPosition() + Vector2{0, 6});
  WeaponManager* hand = s->weaponManager.get();
  hand->EquipWeapon(gun);
  hand->TargetDirection = {1, 0};
  Seconds(0.7f);
  // Ground just ahead of the weapon's centre along its up axis (closer than 0.5).
  FighterSandbox::AddGround(scene, "Wall", gun->GetPosition() + gun->transform().up() * 0.8f, {1.0f, 30});
  hand->UnEquipWeapon();
  // No frame runs after the drop, so UnEquipWeapon itself must have moved the gun.
  EXPECT_NEAR(Vector2::Distance(gun->GetPosition(), s->health->transform().position()), 0.0f, 0.01f);
  EXPECT_EQ(hand->lastWeapon.get(), gun);
}

}  // namespace
}  // namespace game::testing
