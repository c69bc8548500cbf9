/*
 * Checks the behaviour guns get from their content and their holder: damage, parameter levels,
 * ammunition, being held, knocked loose, dissolved and registered. Most tests build a gun with
 * MakeGun from GunContent, whose leading numbers are damage, ammunition and shooting rate. Where a
 * holder matters, the fighter is settled on the floor first and the gun is equipped through its
 * weaponManager, which links the gun to that fighter's statistics and equipment. Effects that
 * happen during an update are read only after stepping the scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/weapons/RifleGun.h"
#include "game/weapons/Weapon.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The multiplier comes from the holder, so the same gun reads 15 while loose and changes only once
// a fighter wearing the gloves equips it.
TEST_F(WeaponTest, DamageTakesTheHoldersMultiplierAndTruncates) {
  auto* gun = MakeGun(GunContent("RifleGun", 15, 30, 5));
  EXPECT_EQ(gun->damage(), 15);
  SpiderController* s = SettledOnFloor();
  EquipmentProperty gloves;
  gloves.id = 1;
  gloves.type = EquipmentProperty::EquipmentType::Gloves;
  gloves.damageIncreasePercent = 50;
  s->EquipEquipment(gloves);
  s->weaponManager->EquipWeapon(gun);
  EXPECT_EQ(gun->damage(), 22);  // 1.5 x 15 = 22.5, truncated
  EXPECT_EQ(gun->MAXAmmo(), 30);
  EXPECT_FLOAT_EQ(gun->shootingRate(), 5);
}

TEST_F(WeaponTest, ParameterLevelsReadFromTheRecordsInForce) {
  engine::Json extra =
      engine::Json::array({{{"type", "FlameRange"}, {"baseValue", 10}, {"maxValue", 100}, {"maxLevel", 10}}});
  auto* gun = MakeGun(GunContent("RifleGun", 10, 20, 5, 0, extra));
  EXPECT_FLOAT_EQ(gun->ParameterValue(WeaponParameterType::FlameRange), 10);
  // Levels count from 0, so with maxLevel 10 the last one is 9 and reads the full maxValue of 100.
  // Before this call the level was 0, which read the baseValue of 10.
  gun->SetParameter({{WeaponParameterType::FlameRange, 9}});
  EXPECT_EQ(gun->GetLevelOfParameter(WeaponParameterType::FlameRange), 9);
  EXPECT_FLOAT_EQ(gun->ParameterValue(WeaponParameterType::FlameRange), 100);
  // A type absent from the records reads at level 0; one absent from the property reads 0.
  EXPECT_FLOAT_EQ(gun->ParameterValue(WeaponParameterType::Damage), 10);
  EXPECT_FLOAT_EQ(gun->ParameterValue(WeaponParameterType::BladeLength), 0);
  // Level -1 reads 0 for every type, even for those the property does contain.
  for (int t = 0; t < kWeaponParameterTypeCount; ++t)
    EXPECT_EQ(gun->Property.GetWeaponParameter(static_cast<WeaponParameterType>(t), -1), 0.0f);
}

TEST_F(WeaponTest, AnEmptyHeldWeaponThrowsItselfAndDissolves) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun(GunContent("RifleGun", 10, -1, 5), s->GetPosition() + Vector2{0, 5});
  engine::Ref<Weapon> ref(gun);
  EXPECT_EQ(gun->currentAmmo, 0.0f);  // no Ammo parameter
  s->weaponManager->EquipWeapon(gun);
  EXPECT_TRUE(gun->equipped);
  // Equipping an empty gun succeeds; it is the following frame that notices the lack of ammunition
  // and lets go.
  Frames(1);
  EXPECT_FALSE(gun->equipped);
  EXPECT_TRUE(gun->isDissolving);
  EXPECT_FALSE(gun->CanPickUp);
  EXPECT_EQ(s->weaponManager->equippedWeapon.get(), nullptr);
  // Letting go by itself counts as a throw in the holder's statistics.
  EXPECT_EQ(s->stat->throwWeapon, 1);
  Seconds(2.1f);
  EXPECT_FALSE(ref);
}

TEST_F(WeaponTest, ASecondDisintegrateChangesNothing) {
  auto* gun = MakeGun(GunContent("RifleGun", 10, 5, 5));
  engine::Ref<Weapon> ref(gun);
  gun->Disintegrate(true);
  EXPECT_EQ(gun->weaponBody->bodyType(), engine::RigidbodyType2D::Static);
  Seconds(1.5f);
  // Had this call restarted the countdown, the gun would last until 3.5 s; the check below comes
  // at 2.1 s and expects it gone.
  gun->Disintegrate(false);
  Seconds(0.6f);
  EXPECT_FALSE(ref);  // still removed 2 s after the first call
}

TEST_F(WeaponTest, TheSameRecordActsOncePerFrame) {
  auto* gun = MakeGun(GunContent("RifleGun", 10, 5, 5));
  auto info = MakeDamageInformation("hit", 5, {100, 0, 0}, engine::Vector3(gun->GetPosition()));
  gun->Impact(info, nullptr);
  // Impact and Damage carry the same record within one frame, so the push must be applied once. A
  // tenth of the force acts as the impulse: 100 gives 10 / mass, where a double application would
  // give 20 / mass.
  gun->Damage(info, nullptr);
  Frames(1);
  float once = gun->weaponBody->velocity().x;
  EXPECT_NEAR(once, 10.0f / gun->weaponBody->mass(), 0.5f);
  gun->Damage(info, nullptr);  // the next frame: acts again
  Frames(1);
  // The second push adds to the first, since the gun keeps its speed between the two frames.
  EXPECT_NEAR(gun->weaponBody->velocity().x, 2 * once, 0.5f);
}

TEST_F(WeaponTest, SpeedAbove200IsHalvedTowardIt) {
  auto* gun = MakeGun(GunContent("RifleGun", 10, 5, 5));
  gun->weaponBody->SetVelocity({300, 0});
  gun->weaponBody->SetAngularVelocity(9000);
  // A single physics step, because each further one would halve the excess again: 300 is 100 over
  // the limit, and half of that leaves 250.
  scene.FixedStep();
  EXPECT_NEAR(gun->weaponBody->velocity().x, 250.0f, 1.0f);
  EXPECT_LE(gun->weaponBody->angularVelocity(), 7000.0f);
}

TEST_F(WeaponTest, AStunningKnockOnAHeldWeaponStripsItAndPushesIt) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun(GunContent("RifleGun", 10, 5, 5), s->GetPosition() + Vector2{0, 5});
  s->weaponManager->EquipWeapon(gun);
  Frames(2);
  int lost = 0;
  auto sub = s->weaponManager->OnLossWeapon.Subscribe([&] { ++lost; });
  // Taken while the gun is still held, so that the later difference contains only the knock and
  // not motion it already had.
  Vector2 before = gun->weaponBody->velocity();
  gun->Impact(MakeDamageInformation("blast", 0, {0, 300, 0}, engine::Vector3(gun->GetPosition()), true),
              nullptr);
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(gun->equipped);
  EXPECT_EQ(gun->gameObject().layer(), engine::LayerMask::NameToLayer("Pickup"));
  // The upward force of 300 gives an impulse of 30, and at least half of the resulting speed must
  // show.
  EXPECT_GT(gun->weaponBody->velocity().y - before.y, 0.5f * 30.0f / gun->weaponBody->mass());
}

TEST_F(WeaponTest, AmmunitionChangesRaiseTheEventAndCountIntoTheShootStatistic) {
  SpiderController* s = SettledOnFloor();
  auto* gun = MakeGun(GunContent("RifleGun", 10, 20, 5), s->GetPosition() + Vector2{0, 5});
  float last = -1;
  auto sub = gun->OnAmmoChange.Subscribe([&](float p) { last = p; });
  s->weaponManager->EquipWeapon(gun);
  EXPECT_EQ(gun->gameObject().layer(), engine::LayerMask::NameToLayer("Weapon"));
  gun->SetCurrentAmmo(15);
  // The event passes the share left, 15 of 20.
  EXPECT_FLOAT_EQ(last, 0.75f);
  EXPECT_EQ(s->stat->shoot, 5);
  gun->RestoreAmmo();  // the ammunition item: a refill takes no shots back
  EXPECT_EQ(s->stat->shoot, 5);
  s->weaponManager->ThrowWeapon();
  // The refill put the gun back to 20, so dropping to 12 adds 8 shots to the earlier 5, giving 13.
  gun->SetCurrentAmmo(12);  // still remembers its owner after a throw
  EXPECT_EQ(s->stat->shoot, 13);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(WeaponTest, AWeaponJoinsTheSpawnedWeaponRegisterAndLeavesItWhenDestroyed) {
  auto* registry = scene.CreateGameObject("Spawned")->AddComponent<WeaponSpawnedManager>();
  auto* gun = MakeGun(GunContent("RifleGun", 10, 5, 5));
  Frames(1);
  // Counts only entries that still refer to a live weapon, so a slot emptied by destruction is not
  // mistaken for a listed gun.
  auto listed = [&] {
    int n = 0;
    for (auto& w : registry->GetWeaponList()) n += w ? 1 : 0;
    return n;
  };
  EXPECT_EQ(listed(), 1);
  ASSERT_FALSE(registry->GetWeaponList().empty());
  EXPECT_TRUE(registry->GetWeaponList()[0]->CanPickUp());
  scene.Destroy(&gun->gameObject());
  // The destroyed gun is checked for only after a frame has passed, just as its joining was.
  Frames(1);
  EXPECT_EQ(listed(), 0);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {

TEST_F(WeaponTest, AGunBuiltFromTheCatalogueKnowsItsPlaceInTheSortedCatalogue) {
  // The catalogue has to be loaded before any weapon is looked up in it.
  GameData::LoadData();
  for (int id : {0, 8, 25}) {
    const CatalogueWeapon* listed = GameData::GetWeapon(id);
    ASSERT_NE(listed, nullptr) << id;
    engine::GameObject* o = scene.Instantiate(WeaponTemplateName(id), {0, 40}, 0.0f);
    ASSERT_NE(o, nullptr) << id;
    // Rules out a negative index on both sides, which would satisfy the equality below without the
    // gun having a place in the catalogue.
    EXPECT_GE(o->GetComponent<Weapon>()->Identifier.weaponIndex, 0) << id;
    EXPECT_EQ(o->GetComponent<Weapon>()->Identifier.weaponIndex, listed->identifier.weaponIndex) << id;
  }
}

}  // namespace game::testing
