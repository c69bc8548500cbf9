#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

/// The result of a ray or circle cast. Tests true when something was hit. Pointers are valid
/// for this frame (keep a Ref to keep one).
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  /// The body the collider is attached to; null for static colliders.
  Rigidbody2D* rigidbody = nullptr;
  /// World point of the hit, game units.
  Vector2 point;
  /// Surface normal at the hit (unit; opposite the cast direction when the cast starts inside).
  Vector2 normal;
  /// Centre of the cast circle at the hit (the point itself for rays).
  Vector2 centroid;
  /// Distance along the cast, game units.
  float distance = 0.0f;
  /// Distance as a fraction of the cast's length (0..1).
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
  /// The hit collider's transform (collider must be set).
  Transform& transform() const;
};

}  // namespace engine
