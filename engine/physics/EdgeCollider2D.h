#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// An open line of segments (ground outlines, walls): collides on both sides, has no inside.
/// Consecutive points closer than a tiny distance are merged.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  /// At least two points (local units); fewer leaves the collider empty.
  void SetPoints(const std::vector<Vector2>& points);
  /// Joins the last point back to the first (a closed outline).
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

  void BuildShapes(std::vector<ColliderShape>& out) const override;

 private:
  std::vector<Vector2> points_ = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool loop_ = false;
};

}  // namespace engine
