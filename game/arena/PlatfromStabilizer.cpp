/*
 * Applies a braking force and torque to a dynamic body on each physics step; bodies of other types
 * are left alone.
 */
#include "game/arena/PlatfromStabilizer.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace game {

void PlatfromStabilizer::Start() {
  if (!_rigidbody2D) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
}

void PlatfromStabilizer::FixedUpdate() {
  engine::Rigidbody2D* body = _rigidbody2D.get();
  if (!body || body->bodyType() != engine::RigidbodyType2D::Dynamic) return;
  const engine::Vector2 v = body->velocity();
  const float speed = v.magnitude();
  // v / speed is the direction, so the force comes to -v * stabilizeForce. The second test
  // prevents a division by zero when minVelocity is negative.
  if (speed > minVelocity && speed > 0.0f) body->AddForce(-(v / speed) * stabilizeForce * speed);
  const float spin = body->angularVelocity();
  if (spin > angularMinVelocity)
    body->AddTorque(-angularStabilizeForce * std::fabs(spin));
  else if (spin < -angularMinVelocity)
    body->AddTorque(angularStabilizeForce * std::fabs(spin));
}

}  // namespace game
