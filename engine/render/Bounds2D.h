#pragma once
#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in world units (y up).
struct Bounds2D {
  Vector2 min;
  Vector2 max;

  static Bounds2D FromCenterSize(Vector2 center, Vector2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  Vector2 center() const { return (min + max) * 0.5f; }
  Vector2 size() const { return max - min; }
  /// Half the size.
  Vector2 extents() const { return (max - min) * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
  bool Overlaps(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  /// Grows the box to hold p.
  void Encapsulate(Vector2 p) {
    min = Vector2::Min(min, p);
    max = Vector2::Max(max, p);
  }
  /// Grows the box by `amount` on every side.
  Bounds2D Expanded(float amount) const {
    return {min - Vector2{amount, amount}, max + Vector2{amount, amount}};
  }
};

}  // namespace engine
