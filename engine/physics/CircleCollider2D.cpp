/*
 * Supplies one circle at the offset; a negative radius becomes zero, and each change asks for a
 * rebuild.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = std::max(0.0f, radius);
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = offset();
  s.radius = radius_;
  out.push_back(std::move(s));
}

}  // namespace engine
