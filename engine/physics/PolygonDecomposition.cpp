/*
 * Cuts an outline into small convex polygons in four stages: clean it, clip it into triangles,
 * merge neighbours, and clean the results. The middle stages work on indices into one cleaned
 * point list, so shared corners compare exactly, as integers. They rely on the counter-clockwise
 * order that CleanPath sets up, since a positive cross product is what marks a convex corner. An
 * outline that is already convex and small enough skips clipping and merging.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::polygon {
namespace {

float Cross3(Vector2 a, Vector2 b, Vector2 c) { return Vector2::Cross(b - a, c - b); }

// Collinearity is judged relative to the edge lengths so that it does not depend on scale.
bool Collinear(Vector2 a, Vector2 b, Vector2 c) {
  // Cross3 over this product is the sine of the turn, so the limit means the same for tiny and
  // huge edges. A zero-length edge gives 0 <= 0 and counts as collinear, as does a spike that
  // doubles straight back.
  float len = (b - a).magnitude() * (c - b).magnitude();
  return std::fabs(Cross3(a, b, c)) <= 1e-6f * len;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Inclusive of the edges, so that a reflex vertex touching the ear blocks it.
  float d1 = Vector2::Cross(b - a, p - a);
  float d2 = Vector2::Cross(c - b, p - b);
  float d3 = Vector2::Cross(a - c, p - c);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

bool IsConvex(const std::vector<Vector2>& pts, const std::vector<int>& poly) {
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = pts[poly[(i + n - 1) % n]], b = pts[poly[i]], c = pts[poly[(i + 1) % n]];
    float len = (b - a).magnitude() * (c - b).magnitude();
    // The small negative limit lets nearly straight corners pass despite rounding.
    if (Cross3(a, b, c) < -1e-6f * len) return false;
  }
  return true;
}

// Each round cuts off one corner, so an outline of six corners ends as four triangles when no
// round fails.
std::vector<std::vector<int>> EarClip(const std::vector<Vector2>& pts) {
  std::vector<int> ring(pts.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<std::vector<int>> tris;
  while (ring.size() > 3) {
    size_t n = ring.size();
    size_t ear = n;
    size_t fallback = n;  // a convex corner, used when no clean ear exists (crossing outline)
    for (size_t i = 0; i < n && ear == n; ++i) {
      Vector2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
      if (Cross3(a, b, c) <= 0) continue;
      if (fallback == n) fallback = i;
      bool blocked = false;
      for (size_t j = 0; j < n && !blocked; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        Vector2 p = pts[ring[j]];
        // Compared by value: an outline that touches itself can hold the same point twice, and the
        // copy must not block the ear.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (!blocked) ear = i;
    }
    if (ear == n) ear = fallback;
    if (ear == n) break;  // no convex corner left: nothing sensible remains
    tris.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
    ring.erase(ring.begin() + static_cast<long>(ear));
  }
  if (ring.size() == 3 && Cross3(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) tris.push_back(ring);
  return tris;
}

// Merges two counter-clockwise polygons that share the edge u->v (in `p`) / v->u (in `q`).
bool TryMerge(const std::vector<Vector2>& pts, const std::vector<int>& p, const std::vector<int>& q,
              int maxVertices, std::vector<int>& merged) {
  size_t np = p.size(), nq = q.size();
  // The union loses two duplicate corners: triangles {0,1,2} and {0,2,3} share the edge 2->0 and
  // become {0,1,2,3}, 3 + 3 - 2 = 4 corners.
  if (static_cast<int>(np + nq) - 2 > maxVertices) return false;
  for (size_t i = 0; i < np; ++i) {
    int u = p[i], v = p[(i + 1) % np];
    for (size_t j = 0; j < nq; ++j) {
      if (q[j] != v || q[(j + 1) % nq] != u) continue;
      merged.clear();
      for (size_t k = 0; k < np; ++k) merged.push_back(p[(i + 1 + k) % np]);  // v .. u
      for (size_t k = 2; k < nq; ++k) merged.push_back(q[(j + k) % nq]);      // after u .. before v
      // merged is filled even when this returns false, so callers may use it only after true.
      return IsConvex(pts, merged);
    }
  }
  return false;
}

}  // namespace

float SignedArea2(const std::vector<Vector2>& path) {
  float a = 0;
  for (size_t i = 0, n = path.size(); i < n; ++i) a += Vector2::Cross(path[i], path[(i + 1) % n]);
  return a;
}

std::vector<Vector2> CleanPath(const std::vector<Vector2>& path, float epsilon) {
  std::vector<Vector2> pts;
  for (Vector2 p : path) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!pts.empty() && (p - pts.back()).magnitude() <= epsilon) continue;
    pts.push_back(p);
  }
  while (pts.size() > 1 && (pts.front() - pts.back()).magnitude() <= epsilon) pts.pop_back();
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      size_t n = pts.size();
      Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      if ((b - a).magnitude() <= epsilon || Collinear(a, b, c)) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        // The next corner has moved into this slot and must be tested too. At i = 0 the unsigned
        // index wraps, and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  if (pts.size() < 3) return {};
  float area = SignedArea2(pts);
  if (std::fabs(area) <= epsilon * epsilon) return {};
  if (area < 0) std::reverse(pts.begin(), pts.end());
  return pts;
}

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& path, int maxVertices) {
  std::vector<Vector2> pts = CleanPath(path);
  if (pts.empty()) return {};
  maxVertices = std::max(3, maxVertices);
  std::vector<std::vector<int>> polys;
  std::vector<int> all(pts.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  if (static_cast<int>(pts.size()) <= maxVertices && IsConvex(pts, all)) {
    polys.push_back(all);
  } else {
    polys = EarClip(pts);
    // Greedy merging of neighbours (Hertel-Mehlhorn): at most four times as many pieces as
    // the optimum, and usually close to it for outlines like grounds and limbs.
    std::vector<int> merged;
    // Every merge shortens the list by one, so this ends. The pair search then starts over,
    // because the larger piece may now fit with one that was turned down before.
    bool again = true;
    while (again) {
      again = false;
      for (size_t i = 0; i < polys.size() && !again; ++i)
        for (size_t j = i + 1; j < polys.size() && !again; ++j)
          if (TryMerge(pts, polys[i], polys[j], maxVertices, merged)) {
            polys[i] = merged;
            polys.erase(polys.begin() + static_cast<long>(j));
            again = true;
          }
    }
  }
  std::vector<std::vector<Vector2>> out;
  for (auto& poly : polys) {
    std::vector<Vector2> piece;
    for (int idx : poly) piece.push_back(pts[idx]);
    // A merge can leave a corner on a straight line, which IsConvex accepts; cleaning drops it,
    // along with slivers whose area vanishes.
    piece = CleanPath(piece);
    if (!piece.empty()) out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace engine::polygon
