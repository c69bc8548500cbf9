/*
 * Turns a size, an offset and an edge radius into one four-cornered polygon, asking for a rebuild
 * after each change.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = {std::fabs(size.x), std::fabs(size.y)};
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  Vector2 h = size_ * 0.5f;
  Vector2 o = offset();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Polygon;
  // Size (2, 1) at offset (1, 0) gives corners from (0, -0.5) to (2, 0.5).
  s.points = {o + Vector2{-h.x, -h.y}, o + Vector2{h.x, -h.y}, o + Vector2{h.x, h.y}, o + Vector2{-h.x, h.y}};
  s.radius = edgeRadius_;
  out.push_back(std::move(s));
}

}  // namespace engine
