#pragma once
// Small point-list builders for the built-in shapes (shape space: -0.5..0.5, y up).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace engine::shapes {

inline std::vector<Vector2> Ellipse(Vector2 c, float rx, float ry, int n = 40, float startDeg = 0,
                                    float arcDeg = 360) {
  std::vector<Vector2> p;
  bool full = arcDeg >= 360.0f;
  int count = full ? n : n + 1;
  for (int i = 0; i < count; ++i) {
    float a = (startDeg + arcDeg * static_cast<float>(i) / static_cast<float>(n)) * Deg2Rad;
    p.push_back(c + Vector2{std::cos(a) * rx, std::sin(a) * ry});
  }
  return p;
}
inline std::vector<Vector2> Circ(Vector2 c, float r, int n = 40) { return Ellipse(c, r, r, n); }
/// A regular polygon with a corner at `startDeg`.
inline std::vector<Vector2> Regular(int n, float r, float startDeg = 90, Vector2 c = {}) {
  return Ellipse(c, r, r, n, startDeg);
}
/// A star with `n` points alternating between two radii.
inline std::vector<Vector2> Star(int n, float outer, float inner, float startDeg = 90, Vector2 c = {}) {
  std::vector<Vector2> p;
  for (int i = 0; i < 2 * n; ++i) {
    float a = (startDeg + 180.0f * static_cast<float>(i) / static_cast<float>(n)) * Deg2Rad;
    float r = i % 2 == 0 ? outer : inner;
    p.push_back(c + Vector2{std::cos(a), std::sin(a)} * r);
  }
  return p;
}
inline std::vector<Vector2> Box(Vector2 min, Vector2 max) {
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}
inline std::vector<Vector2> RoundBox(Vector2 min, Vector2 max, float r, int seg = 5) {
  return Geometry::RoundedRect((min + max) * 0.5f, max - min, r, seg);
}
/// Mirrors a half outline (given from the top centre down one side, x >= 0) into a whole one.
inline std::vector<Vector2> MirrorX(const std::vector<Vector2>& half) {
  std::vector<Vector2> p = half;
  for (auto it = half.rbegin(); it != half.rend(); ++it)
    if (std::fabs(it->x) > 1e-6f) p.push_back({-it->x, it->y});
  return p;
}
/// Points along a quadratic curve from a to b bent toward c (end point b included, a not).
inline void Quad(std::vector<Vector2>& out, Vector2 a, Vector2 c, Vector2 b, int n = 8) {
  for (int i = 1; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    out.push_back(a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t));
  }
}
inline std::vector<Vector2> Moved(std::vector<Vector2> p, Vector2 by, float degrees = 0) {
  for (auto& v : p) v = RotateVector(v, degrees) + by;
  return p;
}

constexpr Color kLight{1.3f, 1.3f, 1.3f, 1.0f};
constexpr Color kLighter{1.6f, 1.6f, 1.6f, 1.0f};
constexpr Color kShade{0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color kDark{0.55f, 0.55f, 0.55f, 1.0f};
constexpr Color kShine{1, 1, 1, 0.45f};

}  // namespace engine::shapes
