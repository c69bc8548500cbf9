/*
 * Copies one box collider's shape and scale onto another once at start, then only its world
 * position and rotation on each physics step, so later resizing is not followed.
 */
#include "game/arena/MatchBoxCollider.h"

#include "engine/physics/BoxCollider2D.h"

namespace game {

void MatchBoxCollider::Start() {
  if (!original || !target) return;
  target->SetSize(original->size());
  target->SetOffset(original->offset());
  target->transform().SetLocalScale(original->transform().localScale());
  CopyPose();
}

void MatchBoxCollider::FixedUpdate() { CopyPose(); }

void MatchBoxCollider::CopyPose() {
  if (!original || !target) return;
  const engine::Transform& from = original->transform();
  target->transform().SetPositionAndRotation(from.position(), from.rotation());
}

}  // namespace game
