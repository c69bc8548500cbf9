#pragma once
#include <cmath>

namespace game {

/// Angle arithmetic shared by the limb motors, the stabilizer and the weapon arm. Degrees.
namespace HingeUtils2D {

/// Signed shortest turn from `start` to `target`, both expected in [0, 360): the size is the
/// shortest angle, the sign the turning sense (+ counter-clockwise). 0 when either lies outside
/// [0, 360).
float GetClosestRotation(float start, float target);

/// Motor torque that grows linearly with the remaining angle: maxTorque x |rotationNeeded| / 360.
float CalculateMotorTorque(float maxTorque, float rotationNeeded);

/// Motor speed: 0 within `minimumThreshold` degrees of the target, else -speed when the needed
/// rotation is <= 0 and +speed otherwise.
float CalculateMotorSpeed(float speed, float neededRotation, float minimumThreshold);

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

}  // namespace HingeUtils2D
}  // namespace game
