/*
 * Builds the physics demo in a fresh scene, advances it by fixed steps and checks the summary:
 * equal seeds must end in equal states, and the bodies must come to rest.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/scenarios/PhysicsDemo.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {
engine::Json RunDemo(uint64_t seed, int steps) {
  // The random generator is global, so it is seeded before the scene is built from it.
  engine::Random::InitState(seed);
  engine::Scene scene("physics-demo");
  demos::BuildPhysicsDemo(scene);
  for (int i = 0; i < steps; ++i) scene.FixedStep();
  return demos::PhysicsDemoSummary(scene);
}
}  // namespace

TEST(PhysicsDemo, TheSameSeedGivesTheSameBodyStatesAfter600Steps) {
  engine::testing::PhysicsSettingsScope settings;
  engine::Json first = RunDemo(42, 600);
  engine::Json second = RunDemo(42, 600);
  EXPECT_EQ(first["hash"], second["hash"]);
  EXPECT_EQ(first["steps"], 600);
  EXPECT_EQ(first["bodies"], 34);
  EXPECT_TRUE(first["ok"].get<bool>());
  // Another seed must change the hash; a constant hash would pass the comparison above without
  // proving anything.
  EXPECT_NE(RunDemo(43, 600)["hash"], first["hash"]);
}

TEST(PhysicsDemo, EverythingComesToRestOnTheGround) {
  engine::testing::PhysicsSettingsScope settings;
  engine::Random::InitState(7);
  engine::Scene scene("physics-demo");
  demos::BuildPhysicsDemo(scene);
  for (int i = 0; i < 900; ++i) scene.FixedStep();
  engine::Json s = demos::PhysicsDemoSummary(scene);
  EXPECT_EQ(s["atRest"], s["bodies"]);
  // A body that fell past the ground would end up far below this height.
  for (auto* rb : scene.FindObjectsOfType<engine::Rigidbody2D>())
    EXPECT_GT(rb->position().y, -60.0f) << rb->name();
}
