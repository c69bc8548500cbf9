#pragma once
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/ui/UIBounds.h"

namespace engine {

/// Which part of a filled sprite shows.
enum class UIFillDirection {
  Horizontal,  ///< from the left edge (inverted: from the right)
  Vertical,    ///< from the bottom (inverted: from the top)
  Radial360,   ///< clockwise from twelve o'clock around the centre (inverted: anticlockwise)
};

/// Cuts triangles down to the filled part of a rectangle (pure geometry, local units).
class UIFill {
 public:
  /// Keeps the part of `triangles` (three vertices each, colours kept) inside the filled
  /// portion `amount` (0..1) of `rect`.
  static std::vector<Vertex> Clip(const std::vector<Vertex>& triangles, const Bounds2D& rect,
                                  UIFillDirection dir, float amount, bool invert);
  /// The convex regions whose union is the filled part (each is a polygon).
  static std::vector<std::vector<Vector2>> Regions(const Bounds2D& rect, UIFillDirection dir, float amount,
                                                   bool invert);
};

}  // namespace engine
