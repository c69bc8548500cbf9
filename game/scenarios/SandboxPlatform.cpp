/*
 * Drives the platform's body by velocity, choosing a heading between the two ends on each physics
 * step.
 */
#include "game/scenarios/SandboxPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void SandboxPlatform::FixedUpdate() {
  auto* rb = GetComponent<engine::Rigidbody2D>();
  if (!rb) return;
  const engine::Vector2 p = rb->position();
  const engine::Vector2 goal = towardTo_ ? to : from;
  const engine::Vector2 d = goal - p;
  // Turn around once this step would reach the end.
  if (d.magnitude() <= speed * engine::Time::fixedDeltaTime()) towardTo_ = !towardTo_;
  // Chosen again after the possible flip, so the turning step already heads for the other end.
  const engine::Vector2 next = towardTo_ ? to : from;
  rb->SetVelocity((next - p).normalized() * speed);
}

}  // namespace game
