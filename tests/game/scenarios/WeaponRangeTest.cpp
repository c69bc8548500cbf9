#include <gtest/gtest.h>

#include "game/scenarios/WeaponRange.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

TEST_F(WeaponTest, ACloseKillComesApartAndIsRemovedTwoAndAHalfSecondsLater) {
  engine::Json r = WeaponRange::Dismember(scene, [this](int n) { Frames(n); });
  EXPECT_TRUE(r["dead"].get<bool>());
  EXPECT_EQ(r["kills"].get<int>(), 1);
  EXPECT_EQ(r["dynamicParts"].get<int>(), r["parts"].get<int>() - 1);  // all but the static main body
  EXPECT_GT(r["spread"].get<float>(), 5.0f);
  EXPECT_NEAR(r["removedAfter"].get<float>(), 2.5f, 0.05f);
}

TEST_F(WeaponTest, ThePlayersFighterAimsItselfAndHitsAStandingEnemy) {
  WeaponRange::Options o;
  o.weaponIds = {0};  // the starting rifle
  o.seconds = 6;
  engine::Json r = WeaponRange::GunRange(
      scene, [this](int n) { Frames(n); }, o);
  ASSERT_EQ(r["guns"].size(), 1u);
  const engine::Json& g = r["guns"][0];
  EXPECT_GT(g["shots"].get<int>(), 5);
  EXPECT_GT(g["hits"].get<int>(), g["shots"].get<int>() / 4) << g.dump();
  EXPECT_GT(g["damage"].get<float>(), 0.0f);
}

TEST_F(WeaponTest, ARocketWhoseHitAndBlastBothHurtCountsAsOneHit) {
  WeaponRange::Options o;
  o.weaponIds = {4};  // a rocket launcher: the rocket hurts on impact and its blast hurts again
  o.seconds = 3;
  engine::Json r = WeaponRange::GunRange(
      scene, [this](int n) { Frames(n); }, o);
  ASSERT_EQ(r["guns"].size(), 1u);
  const engine::Json& g = r["guns"][0];
  EXPECT_GT(g["hits"].get<int>(), 0) << g.dump();
  EXPECT_LE(g["hits"].get<int>(), g["shots"].get<int>()) << g.dump();
  EXPECT_LE(g["hitRate"].get<float>(), 1.0f);
  EXPECT_GT(g["damageEvents"].get<int>(), g["hits"].get<int>()) << "the blast's second hurt is still seen";
}

TEST_F(WeaponTest, AFlamethrowersHitRateIsTheShareOfFiringWindowsThatBurnedTheTarget) {
  // A flamethrower fires no counted shots; its hit rate must still tell a target inside the
  // flame's reach from one far beyond it.
  struct Case {
    float distance;
    bool reaches;
  };
  for (const Case c : {Case{20.0f, true}, Case{200.0f, false}}) {
    WeaponRange::Options o;
    o.weaponIds = {9};  // Dragon Breath
    o.seconds = 2;
    o.distance = c.distance;
    engine::Json r = WeaponRange::GunRange(
        scene, [this](int n) { Frames(n); }, o);
    ASSERT_EQ(r["guns"].size(), 1u);
    const engine::Json& g = r["guns"][0];
    EXPECT_EQ(g["shots"].get<int>(), 0) << g.dump();
    EXPECT_GE(g["fireWindows"].get<int>(), 15) << "two seconds of fire are about twenty windows";
    EXPECT_LE(g["hitWindows"].get<int>(), g["fireWindows"].get<int>());
    if (c.reaches)
      EXPECT_GT(g["hitRate"].get<float>(), 0.5f) << g.dump();
    else
      EXPECT_EQ(g["hitRate"].get<float>(), 0.0f) << g.dump();
  }
}

}  // namespace
}  // namespace game::testing
