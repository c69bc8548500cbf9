#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle by its corners (UI reference units, y up). Empty when min > max.
struct Bounds2D {
  Vector2 min;
  Vector2 max;

  static Bounds2D FromCenterSize(Vector2 c, Vector2 s) { return {c - s * 0.5f, c + s * 0.5f}; }
  /// A rectangle that contains nothing and grows with `Encapsulate`.
  static Bounds2D Empty() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }
  bool empty() const { return min.x > max.x || min.y > max.y; }
  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  void Encapsulate(Vector2 p) {
    min = Vector2::Min(min, p);
    max = Vector2::Max(max, p);
  }
  Bounds2D Intersect(const Bounds2D& o) const { return {Vector2::Max(min, o.min), Vector2::Min(max, o.max)}; }
  bool Overlaps(const Bounds2D& o) const { return !Intersect(o).empty(); }
};

}  // namespace engine
