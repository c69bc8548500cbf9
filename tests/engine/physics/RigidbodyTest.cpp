#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FreeFallFollowsHalfGTSquaredInGameUnits) {
  Rigidbody2D* ball = Ball({0, 500});
  const int steps = 60;
  Steps(steps);
  float t = steps * Time::fixedDeltaTime();
  float g = world.gravity().y;
  EXPECT_FLOAT_EQ(g, -98.1f);
  // Semi-implicit Euler lands a little below the exact curve: v grows by g*dt before moving.
  float expected = 500 + 0.5f * g * t * t;
  EXPECT_NEAR(ball->position().y, expected, std::fabs(g) * t * Time::fixedDeltaTime());
  EXPECT_NEAR(ball->velocity().y, g * t, 0.01f);
  EXPECT_NEAR(ball->transform().position().y, ball->position().y, 1e-4f);
}
