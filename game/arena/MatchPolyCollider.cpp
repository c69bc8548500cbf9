/*
 * Mirrors a polygon collider's paths, offset and scale once at start and its world pose on each
 * physics step; paths edited later are not picked up.
 */
#include "game/arena/MatchPolyCollider.h"

#include "engine/physics/PolygonCollider2D.h"

namespace game {

void MatchPolyCollider::Start() {
  if (!original || !target) return;
  // The count is set before the paths, so each index written below has its slot.
  target->SetPathCount(original->pathCount());
  for (int i = 0; i < original->pathCount(); ++i) target->SetPath(i, original->GetPath(i));
  target->SetOffset(original->offset());
  target->transform().SetLocalScale(original->transform().localScale());
  CopyPose();
}

void MatchPolyCollider::FixedUpdate() { CopyPose(); }

void MatchPolyCollider::CopyPose() {
  if (!original || !target) return;
  const engine::Transform& from = original->transform();
  target->transform().SetPositionAndRotation(from.position(), from.rotation());
}

}  // namespace game
