/*
 * Maps world points to pixels for one draw pass and cuts triangles against the scene's masks. The
 * constructor copies the camera's pose and scale, so moving the camera afterwards does not change
 * the mapping. Fill sends unmasked triangles straight to the device; the others are clipped piece
 * by piece, rebuilt as fans with their colours interpolated, and sent in one batch.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"

namespace engine {

DrawContext::DrawContext(RenderDevice& d, const Camera& cam, Scene& s) : device(d), camera(cam), scene(s) {
  pixelsPerUnit = cam.pixelsPerUnit();
  camPos_ = cam.transform().position();
  // The angle is negated because turning the camera turns the picture the other way.
  float a = -cam.transform().rotation() * Deg2Rad;
  cos_ = std::cos(a);
  sin_ = std::sin(a);
  halfW_ = static_cast<float>(cam.pixelWidth()) * 0.5f;
  halfH_ = static_cast<float>(cam.pixelHeight()) * 0.5f;
}

namespace {
// Colour at p inside triangle t (barycentric), so clipped pieces keep gradients.
Color ColorAt(const Vertex* t, Vector2 p) {
  Vector2 a = t[0].position, b = t[1].position, c = t[2].position;
  float den = Vector2::Cross(b - a, c - a);
  // A triangle with almost no area would divide by zero below, so its first colour stands for all
  // of it.
  if (std::fabs(den) < 1e-9f) return t[0].color;
  float wb = Vector2::Cross(p - a, c - a) / den, wc = Vector2::Cross(b - a, p - a) / den, wa = 1 - wb - wc;
  return t[0].color * wa + t[1].color * wb + t[2].color * wc;
}
void EmitFan(const Vertex* tri, const std::vector<Vector2>& poly, std::vector<Vertex>& out) {
  // A fan fits only convex polygons; one with fewer than three points gives nothing.
  for (size_t i = 1; i + 1 < poly.size(); ++i)
    for (Vector2 p : {poly[0], poly[i], poly[i + 1]}) out.push_back({p, ColorAt(tri, p)});
}
Rect BoxOf(const std::vector<Vector2>& poly) {
  Vector2 lo = poly.empty() ? Vector2() : poly[0], hi = lo;
  for (Vector2 p : poly) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
bool BoxesOverlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

void DrawContext::Fill(const std::vector<Vertex>& tris, SpriteMaskInteraction interaction) {
  if (interaction == SpriteMaskInteraction::None) {
    device.FillTriangles(tris);
    return;
  }
  clipped_.clear();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Vertex* t = &tris[i];
    std::vector<Vector2> tri = {t[0].position, t[1].position, t[2].position};
    if (interaction == SpriteMaskInteraction::VisibleInsideMask) {
      // The mask pieces do not overlap, so each inside part is drawn once. Pieces whose box
      // misses the triangle's are skipped: a scene's masks are many small triangles.
      const Rect box = BoxOf(tri);
      for (const auto& piece : maskPieces)
        if (BoxesOverlap(box, BoxOf(piece))) EmitFan(t, Geometry::ClipToConvex(tri, piece), clipped_);
      continue;
    }
    // Each mask piece cuts whatever the earlier ones left, so the remainder lies outside them all;
    // without masks the triangle stays whole.
    std::vector<std::vector<Vector2>> rest = {tri};
    for (const auto& piece : maskPieces) {
      std::vector<std::vector<Vector2>> next;
      for (const auto& r : rest)
        for (auto& part : Geometry::SubtractConvex(r, piece)) next.push_back(std::move(part));
      rest = std::move(next);
    }
    for (const auto& r : rest) EmitFan(t, r, clipped_);
  }
  device.FillTriangles(clipped_);
}

}  // namespace engine
