#include <gtest/gtest.h>

#include <cmath>

#include "game/common/Vector2Extension.h"

using namespace game;
using engine::Vector2;

TEST(Vector2Extension, RotateTurnsCounterClockwise) {
  Vector2 r = Vector2Extension::Rotate({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6f);
  EXPECT_NEAR(r.y, 1, 1e-6f);
  // The ground tangent of a floor below (direction (0,-1)) is +x.
  Vector2 t = Vector2Extension::Rotate({0, -1}, 90);
  EXPECT_NEAR(t.x, 1, 1e-6f);
  EXPECT_NEAR(t.y, 0, 1e-6f);
  Vector2 back = Vector2Extension::Rotate({3, 4}, -450);
  EXPECT_NEAR(back.x, 4, 1e-4f);
  EXPECT_NEAR(back.y, -3, 1e-4f);
}

TEST(Vector2Extension, ProjectDistanceIsTheUnscaledDotProduct) {
  EXPECT_FLOAT_EQ(Vector2Extension::ProjectDistance({0, 0}, {5, 5}), 0);
  EXPECT_FLOAT_EQ(Vector2Extension::ProjectDistance({2, 3}, {10, 0}), 20);  // not divided by |b|
  EXPECT_FLOAT_EQ(Vector2Extension::ProjectDistance({0.05f, 1}, {1, 0}), 0.05f);
}

TEST(Vector2Extension, GetAngle2DIsTheDirectionAngle) {
  EXPECT_FLOAT_EQ(Vector2Extension::GetAngle2D({0, 1}), 90);
  EXPECT_FLOAT_EQ(Vector2Extension::GetAngle2D({-1, 0}), 180);
  EXPECT_FLOAT_EQ(Vector2Extension::GetAngle2D({0, -2}), -90);
  EXPECT_FLOAT_EQ(Vector2Extension::GetAngle2D({0, 0}), 0);
}
