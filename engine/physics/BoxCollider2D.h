#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A box collider: `size` (units, before the object's scale) centred on the offset, its edges
/// optionally rounded outward by `edgeRadius`.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

  void BuildShapes(std::vector<ColliderShape>& out) const override;

 private:
  Vector2 size_ = Vector2::one();
  float edgeRadius_ = 0.0f;
};

}  // namespace engine
