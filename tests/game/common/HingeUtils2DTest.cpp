#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "game/common/FloatExtension.h"
#include "game/common/HingeUtils2D.h"

using namespace game;

namespace {
struct RotationCase {
  float start, target, expected;
};
}  // namespace

TEST(HingeUtils2D, GetClosestRotationGivesShortestSignedTurn) {
  const RotationCase cases[] = {
      {10, 40, 30},                                // counter-clockwise
      {40, 10, -30},                               // clockwise
      {350, 10, 20},                               // across 0, counter-clockwise
      {10, 350, -20},                              // across 0, clockwise
      {0, 180, 180},                               // half a turn counts as counter-clockwise
      {90, 90, 0},    {359, 1, 2},  {-10, 20, 0},  // start outside [0, 360)
      {360, 20, 0},   {20, 360, 0},                // target outside
      {20, -90, 0},                                // a negative target (ceiling) gives no offset
  };
  for (const auto& c : cases)
    EXPECT_NEAR(HingeUtils2D::GetClosestRotation(c.start, c.target), c.expected, 1e-3f)
        << "start " << c.start << " target " << c.target;
}

TEST(HingeUtils2D, MotorTorqueGrowsWithRemainingAngle) {
  EXPECT_FLOAT_EQ(HingeUtils2D::CalculateMotorTorque(500, 0), 0);
  EXPECT_FLOAT_EQ(HingeUtils2D::CalculateMotorTorque(500, 90), 125);
  EXPECT_FLOAT_EQ(HingeUtils2D::CalculateMotorTorque(500, -180), 250);
  EXPECT_FLOAT_EQ(HingeUtils2D::CalculateMotorTorque(360, 360), 360);
}

TEST(HingeUtils2D, MotorSpeedStopsInsideThresholdAndTakesTheSign) {
  const RotationCase cases[] = {
      {4.9f, 0, 0}, {-4.9f, 0, 0}, {5, 0, 200}, {-5, 0, -200}, {170, 0, 200}, {-0.0f, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(HingeUtils2D::CalculateMotorSpeed(200, c.start, 5), c.expected) << c.start;
  // With no threshold a zero remainder still counts as "<= 0".
  EXPECT_FLOAT_EQ(HingeUtils2D::CalculateMotorSpeed(200, 0, 0), -200);
}

TEST(HingeUtils2D, NormaliseAndModifyAngleWrapDifferently) {
  EXPECT_FLOAT_EQ(HingeUtils2D::NormaliseAngle(370), 10);
  EXPECT_FLOAT_EQ(HingeUtils2D::NormaliseAngle(-90), 270);
  EXPECT_FLOAT_EQ(HingeUtils2D::NormaliseAngle(360), 0);
  EXPECT_FLOAT_EQ(HingeUtils2D::NormaliseAngle(-720), 0);
  EXPECT_GE(HingeUtils2D::NormaliseAngle(-1e-6f), 0.0f);
  EXPECT_LT(HingeUtils2D::NormaliseAngle(-1e-6f), 360.0f);

  EXPECT_FLOAT_EQ(FloatExtension::ModifyAngle(360), 360);  // kept, unlike NormaliseAngle
  EXPECT_FLOAT_EQ(FloatExtension::ModifyAngle(-30), 330);
  EXPECT_FLOAT_EQ(FloatExtension::ModifyAngle(725), 5);
  EXPECT_FLOAT_EQ(FloatExtension::ModifyAngle(0), 0);
}

// The limb motors take angles mod 360 every step without the library call; the result must be
// std::fmod's to the last bit (and its sign and NaN), or limbs would drift from their old paths.
TEST(HingeUtils2D, Mod360IsFmodBitForBit) {
  std::vector<float> angles = {0.0f,    -0.0f,   359.99997f, 360.0f,   360.00003f, 719.99994f,
                               720.0f,  1e-30f,  -1e-30f,    -359.99997f, -360.0f,  -540.0f,
                               1e9f,    -1e9f,   std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  // Sweeps through the first turns and below zero, and random bit patterns of every size.
  for (float a = -800.0f; a < 1500.0f; a += 0.37f) angles.push_back(a);
  uint32_t state = 12345u;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &state, sizeof f);
    angles.push_back(f);
  }
  for (float a : angles) {
    const float got = HingeUtils2D::Mod360(a), want = std::fmod(a, 360.0f);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << a;
      continue;
    }
    uint32_t g, w;
    std::memcpy(&g, &got, sizeof g);
    std::memcpy(&w, &want, sizeof w);
    EXPECT_EQ(g, w) << "angle " << a;
  }
}
