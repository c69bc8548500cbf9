#pragma once
#include "engine/render/Bounds2D.h"

namespace engine {

/// Rectangle helpers the UI needs beyond Bounds2D (clip rectangles in reference units).
namespace UIBounds {
/// A rectangle that holds nothing and grows with Encapsulate.
inline Bounds2D Empty() { return {{1e30f, 1e30f}, {-1e30f, -1e30f}}; }
/// The whole plane (no clipping).
inline Bounds2D Everything() { return {{-1e30f, -1e30f}, {1e30f, 1e30f}}; }
inline bool IsEmpty(const Bounds2D& b) { return b.min.x > b.max.x || b.min.y > b.max.y; }
inline Bounds2D Intersect(const Bounds2D& a, const Bounds2D& b) {
  return {Vector2::Max(a.min, b.min), Vector2::Min(a.max, b.max)};
}
}  // namespace UIBounds

}  // namespace engine
