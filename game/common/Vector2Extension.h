#pragma once
#include "engine/core/Math.h"

namespace game {

/// Small 2D-vector helpers shared by the fighter, the AI and the weapons.
namespace Vector2Extension {

/// `a` turned counter-clockwise by `degrees`.
engine::Vector2 Rotate(engine::Vector2 a, float degrees);

/// 0 when `a` is the zero vector, otherwise the plain dot product of `a` and `b` (not divided
/// by the length of `b`).
float ProjectDistance(engine::Vector2 a, engine::Vector2 b);

/// Direction angle of `v` in degrees, -180..180, 0 along +x, counter-clockwise positive
/// (0 for the zero vector).
float GetAngle2D(engine::Vector2 v);

}  // namespace Vector2Extension
}  // namespace game
