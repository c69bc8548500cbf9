#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle collider of `radius` units around the offset. Under a non-uniform scale the radius
/// follows the larger axis.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void BuildShapes(std::vector<ColliderShape>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
