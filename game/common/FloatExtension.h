#pragma once

namespace game {

/// Angle helpers on plain floats.
namespace FloatExtension {

/// Brings an angle in degrees into [0, 360] by whole turns: adds 360 while below 0, subtracts
/// 360 while above 360 (so 360 itself stays 360).
inline float ModifyAngle(float input) {
  while (input < 0.0f) input += 360.0f;
  while (input > 360.0f) input -= 360.0f;
  return input;
}

}  // namespace FloatExtension
}  // namespace game
