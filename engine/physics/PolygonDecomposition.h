#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine::polygon {

/// Twice the signed area: positive for counter-clockwise outlines.
float SignedArea2(const std::vector<Vector2>& path);

/// A usable outline: repeated points (closer than `epsilon`) and corners on a straight line
/// are dropped, and the result runs counter-clockwise. Empty when fewer than three corners
/// remain or the area vanishes.
std::vector<Vector2> CleanPath(const std::vector<Vector2>& path, float epsilon = 1e-4f);

/// Splits a simple (not self-crossing) outline, convex or not, into convex counter-clockwise
/// pieces of at most `maxVertices` corners: ear clipping into triangles, then merging
/// neighbours while the union stays convex. A self-crossing outline still yields pieces that
/// cover roughly its inside. Empty for degenerate outlines.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& path, int maxVertices = 8);

}  // namespace engine::polygon
