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

}  // namespace
}  // namespace game::testing
