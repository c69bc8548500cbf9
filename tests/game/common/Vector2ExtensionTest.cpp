#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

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

// Whatever the order of the angles (many different ones, the same one again, +0 and -0, a NaN),
// every turn must be bit for bit the one worked out afresh: nothing of an earlier turn is kept.
TEST(Vector2Extension, RotateGivesTheFreshTurnWhateverItKept) {
  const float angles[] = {-90.0f, 90.0f, -90.0f, 0.0f, -0.0f, 12.5f, -90.0f, 33.0f, 47.25f, 90.0f,
                          -179.5f, 12.5f, std::nanf(""), -0.0f, 0.0f, 90.0f, 1e-30f, -90.0f};
  const Vector2 v{0.3f, -1.7f};
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  for (int round = 0; round < 3; ++round)
    for (float a : angles) {
      volatile float fresh = a;  // worked out at run time, as the game does
      const float r = fresh * engine::Deg2Rad;
      const float c = std::cos(r), s = std::sin(r);
      const Vector2 want{v.x * c - v.y * s, v.x * s + v.y * c};
      const Vector2 got = Vector2Extension::Rotate(v, a);
      EXPECT_EQ(bits(got.x), bits(want.x)) << a;
      EXPECT_EQ(bits(got.y), bits(want.y)) << a;
    }
}
