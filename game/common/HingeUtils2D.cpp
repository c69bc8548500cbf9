#include "game/common/HingeUtils2D.h"

#include <cmath>

namespace game::HingeUtils2D {

float GetClosestRotation(float start, float target) {
  if (start < 0.0f || start >= 360.0f || target < 0.0f || target >= 360.0f) return 0.0f;
  float d = std::fabs(start - target);
  if (d > 180.0f) d = 360.0f - d;
  // Turning counter-clockwise by d from start lands on target (within 2 degrees, which absorbs
  // rounding) exactly when the shortest way is counter-clockwise.
  const float landed = Mod360(d + start);
  float diff = std::fabs(landed - target);
  if (diff > 180.0f) diff = 360.0f - diff;
  return diff <= 2.0f ? d : -d;
}

float CalculateMotorTorque(float maxTorque, float rotationNeeded) {
  return maxTorque / 100.0f * (std::fabs(rotationNeeded) / 360.0f * 100.0f);
}

float CalculateMotorSpeed(float speed, float neededRotation, float minimumThreshold) {
  if (std::fabs(neededRotation) < minimumThreshold) return 0.0f;
  return neededRotation <= 0.0f ? -speed : speed;
}

float CalculateScaledMotorSpeed(float speed, float neededRotation, float minimumThreshold) {
  if (std::fabs(neededRotation) < minimumThreshold) return 0.0f;
  return speed * neededRotation / 180.0f;
}

float NormaliseAngle(float angle) {
  float a = Mod360(angle);
  if (a < 0.0f) a += 360.0f;
  // fmod of a tiny negative can round back up to exactly 360.
  return a >= 360.0f ? 0.0f : a;
}

}  // namespace game::HingeUtils2D
