#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point of a solid contact, as seen by the receiving collider.
struct ContactPoint2D {
  /// World point, game units.
  Vector2 point;
  /// Unit normal pointing from the other collider toward the receiving one.
  Vector2 normal;
  /// Negative when the shapes overlap, game units.
  float separation = 0.0f;
  /// Normal impulse the solver applied at this point in the last step (game mass*units/s).
  float normalImpulse = 0.0f;
};

/// What OnCollisionEnter/Stay/Exit receive. `collider`/`rigidbody`/`gameObject` are the other
/// side; `otherCollider`/`otherRigidbody` the receiving one. Pointers are valid during the hook
/// only (keep a Ref to keep one). In Exit, the other side may be already destroyed (its Ref
/// reads null) but its memory is still valid for the hook.
class Collision2D {
 public:
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  /// Null for colliders without a body (static ones).
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  /// The other collider's object.
  GameObject* gameObject = nullptr;
  /// Velocity of the other side minus the receiving side's, game units/s (at the moment the
  /// contact began for Enter; after the step for Stay).
  Vector2 relativeVelocity;
  /// Contact points (none in Exit).
  std::vector<ContactPoint2D> contacts;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
  /// True when the pair is still solid (false for Exit).
  bool enabled = true;
};

}  // namespace engine
