/*
 * Shows part of a filled sprite by cutting its triangles against convex regions. Regions turns
 * direction and amount into one rectangle or up to four wedges; Clip intersects each triangle with
 * each region and splits the pieces into triangles again. The regions meet only along their edges,
 * so no area is covered twice.
 */
#include "engine/ui/UIFill.h"

#include <cmath>

#include "engine/render/Geometry.h"

namespace engine {

std::vector<std::vector<Vector2>> UIFill::Regions(const Bounds2D& r, UIFillDirection dir, float amount,
                                                  bool invert) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return {};
  Vector2 mn = r.min, mx = r.max, size = r.size();
  if (dir == UIFillDirection::Horizontal) {
    float w = size.x * amount;
    // For x 0..200 and amount 0.25 the strip is 0..50, or 150..200 when inverted.
    float x0 = invert ? mx.x - w : mn.x, x1 = invert ? mx.x : mn.x + w;
    return {{{x0, mn.y}, {x1, mn.y}, {x1, mx.y}, {x0, mx.y}}};
  }
  if (dir == UIFillDirection::Vertical) {
    float h = size.y * amount;
    float y0 = invert ? mx.y - h : mn.y, y1 = invert ? mx.y : mn.y + h;
    return {{{mn.x, y0}, {mx.x, y0}, {mx.x, y1}, {mn.x, y1}}};
  }
  // Radial: wedges of at most 90 degrees (each convex), reaching well past the corners.
  const Vector2 c = r.center();
  // The full diagonal is twice the distance from the centre to a corner; the extra 1 keeps the
  // length above zero for an empty rectangle.
  const float reach = size.magnitude() + 1.0f;
  const float sweep = 360.0f * amount;
  const float sign = invert ? 1.0f : -1.0f;  // clockwise in a y-up frame turns negative
  std::vector<std::vector<Vector2>> out;
  // Amount 0.6 sweeps 216 degrees, giving wedges of 90, 90 and 36. The tolerance keeps rounding
  // from adding a sliver at the end.
  for (float done = 0.0f; done < sweep - 1e-4f; done += 90.0f) {
    float a0 = 90.0f + sign * done;
    float a1 = 90.0f + sign * std::min(sweep, done + 90.0f);
    float mid = (a0 + a1) * 0.5f;
    auto at = [&](float deg, float len) {
      return c + Vector2{std::cos(deg * Deg2Rad), std::sin(deg * Deg2Rad)} * len;
    };
    // The middle point keeps the wedge covering the rectangle out to its corners.
    out.push_back({c, at(a0, reach), at(mid, reach * 1.5f), at(a1, reach)});
  }
  return out;
}

std::vector<Vertex> UIFill::Clip(const std::vector<Vertex>& tris, const Bounds2D& rect, UIFillDirection dir,
                                 float amount, bool invert) {
  std::vector<Vertex> out;
  if (amount >= 1.0f) return tris;
  for (const auto& region : Regions(rect, dir, amount, invert)) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      std::vector<Vector2> tri = {tris[i].position, tris[i + 1].position, tris[i + 2].position};
      std::vector<Vector2> piece = Geometry::ClipToConvex(tri, region);
      const Color col = tris[i].color;
      // Pieces of fewer than three points add nothing; five points give three triangles.
      for (size_t k = 1; k + 1 < piece.size(); ++k) {  // the piece is convex: fan it
        out.push_back({piece[0], col});
        out.push_back({piece[k], col});
        out.push_back({piece[k + 1], col});
      }
    }
  }
  return out;
}

}  // namespace engine
