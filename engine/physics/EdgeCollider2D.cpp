/*
 * Keeps a list of local points and turns it into a single chain shape, reporting each change
 * through ShapeChanged.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
  points_ = points;
  ShapeChanged();
}

void EdgeCollider2D::SetLoop(bool loop) {
  loop_ = loop;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  if (points_.size() < 2) return;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Chain;
  s.loop = loop_;
  // The offset is added here, leaving points_ as given.
  for (Vector2 p : points_) s.points.push_back(p + offset());
  out.push_back(std::move(s));
}

}  // namespace engine
