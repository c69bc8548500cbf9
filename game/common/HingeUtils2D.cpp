#include "game/common/HingeUtils2D.h"

#include <cmath>

namespace game::HingeUtils2D {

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
