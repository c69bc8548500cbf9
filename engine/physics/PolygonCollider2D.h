#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A collider made of one or more closed paths (outlines, local units). Each path may be
/// concave; it is split into convex pieces. Points that repeat or lie on a straight line are
/// dropped; a path with fewer than three usable corners adds nothing (and is logged).
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();

  int pathCount() const { return static_cast<int>(paths_.size()); }
  /// Sets the number of paths (new ones empty).
  void SetPathCount(int count);
  const std::vector<Vector2>& GetPath(int index) const;
  /// Replaces path `index` (grows the path list when needed).
  void SetPath(int index, const std::vector<Vector2>& points);
  /// Makes a regular polygon of `sides` corners on a circle of diameter 1 (times `scale`), as the
  /// only path.
  void CreatePrimitive(int sides, Vector2 scale = Vector2::one(), Vector2 offset = Vector2::zero());
  /// Number of convex pieces the paths were split into.
  int shapeCount() const;

  void BuildShapes(std::vector<ColliderShape>& out) const override;

 private:
  void Decompose() const;

  std::vector<std::vector<Vector2>> paths_;
  mutable std::vector<std::vector<Vector2>> pieces_;
  mutable bool piecesValid_ = false;
};

}  // namespace engine
