#pragma once
#include <cmath>

namespace game {

/// Angle arithmetic shared by the limb motors, the stabilizer and the weapon arm. Degrees.
namespace HingeUtils2D {

/// Motor speed scaled by the remaining angle (speed x neededRotation / 180), 0 within the
/// threshold. Offered for motors that should slow down as they arrive.
float CalculateScaledMotorSpeed(float speed, float neededRotation, float minimumThreshold);

/// angle mod 360, plus 360 when negative: a value in [0, 360).
float NormaliseAngle(float angle);

/// std::fmod(angle, 360) to the last bit, without the library call for the angles the limbs
/// turn through every step: below one turn it is the angle itself, and from one turn up to two
/// one subtraction is exact (the two numbers lie within a factor of two of each other).
inline float Mod360(float angle) {
  if (angle > -360.0f && angle < 360.0f) return angle;
  if (angle >= 360.0f && angle < 720.0f) return angle - 360.0f;
  return std::fmod(angle, 360.0f);
}

// The three below run for every limb motor every physics step, so they are inline.

/// Signed shortest turn from `start` to `target`, both expected in [0, 360): the size is the
/// shortest angle, the sign the turning sense (+ counter-clockwise). 0 when either lies outside
/// [0, 360).
inline float GetClosestRotation(float start, float target) {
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

/// Motor torque that grows linearly with the remaining angle: maxTorque x |rotationNeeded| / 360.
inline float CalculateMotorTorque(float maxTorque, float rotationNeeded) {
  return maxTorque / 100.0f * (std::fabs(rotationNeeded) / 360.0f * 100.0f);
}

/// Motor speed: 0 within `minimumThreshold` degrees of the target, else -speed when the needed
/// rotation is <= 0 and +speed otherwise.
inline float CalculateMotorSpeed(float speed, float neededRotation, float minimumThreshold) {
  if (std::fabs(neededRotation) < minimumThreshold) return 0.0f;
  return neededRotation <= 0.0f ? -speed : speed;
}

}  // namespace HingeUtils2D
}  // namespace game
