/*
 * Plain 2D vector maths in degrees, with zero vectors answered as 0 where a direction is needed.
 */
#include "game/common/Vector2Extension.h"

#include <cmath>

namespace game::Vector2Extension {

// Standard rotation matrix: (1, 0) turned by 90 gives (0, 1), up to rounding.
engine::Vector2 Rotate(engine::Vector2 a, float degrees) {
  const float r = degrees * engine::Deg2Rad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

float ProjectDistance(engine::Vector2 a, engine::Vector2 b) {
  if (a == engine::Vector2::zero()) return 0.0f;
  return engine::Vector2::Dot(a, b);
}

float GetAngle2D(engine::Vector2 v) {
  if (v == engine::Vector2::zero()) return 0.0f;
  return std::atan2(v.y, v.x) * engine::Rad2Deg;
}

}  // namespace game::Vector2Extension
