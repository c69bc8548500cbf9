#include "engine/render/Shape.h"

namespace engine {

namespace {
Color PartColor(const ShapePart& p, Color c) {
  if (p.fixedColor) return p.tint.WithAlpha(p.tint.a * c.a);
  return {Mathf::Clamp01(c.r * p.tint.r), Mathf::Clamp01(c.g * p.tint.g), Mathf::Clamp01(c.b * p.tint.b),
          Mathf::Clamp01(c.a * p.tint.a)};
}
}  // namespace

ShapePart& Shape::AddPolygon(const std::vector<Vector2>& polygon, Color tint, bool outlined) {
  ShapePart p;
  p.vertices = polygon;
  p.triangles = Geometry::Triangulate(polygon);
  if (outlined) p.loops.push_back(polygon);
  p.tint = tint;
  parts.push_back(std::move(p));
  return parts.back();
}

ShapePart& Shape::AddRing(Vector2 center, float outerRadius, float innerRadius, Color tint, bool outlined,
                          int segments) {
  ShapePart p;
  auto outer = Geometry::Circle(center, outerRadius, segments);
  auto inner = Geometry::Circle(center, innerRadius, segments);
  p.vertices = outer;
  p.vertices.insert(p.vertices.end(), inner.begin(), inner.end());
  int n = segments;
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    p.triangles.insert(p.triangles.end(), {i, j, n + j, i, n + j, n + i});
  }
  if (outlined) p.loops = {outer, inner};
  p.tint = tint;
  parts.push_back(std::move(p));
  return parts.back();
}

ShapePart& Shape::AddStroke(const std::vector<Vector2>& points, float width, Color tint, bool outlined, bool closed) {
  ShapePart p;
  std::vector<Vertex> tris;
  Geometry::BuildStroke(points, {width * 0.5f}, {Color::white()}, closed, tris);
  for (size_t i = 0; i < tris.size(); ++i) {
    p.vertices.push_back(tris[i].position);
    p.triangles.push_back(static_cast<int>(i));
  }
  if (outlined && points.size() >= 2) {
    // The silhouette: the left side out along the points, the right side back.
    std::vector<Vector2> left, right;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
      Vector2 din = (points[i] - points[i > 0 ? i - 1 : 0]).normalized();
      Vector2 dout = (points[i + 1 < n ? i + 1 : i] - points[i]).normalized();
      Vector2 nrm = Vector2::Perpendicular((din + dout).normalized());
      float c = Vector2::Dot(nrm, Vector2::Perpendicular(dout.sqrMagnitude() > 0 ? dout : din));
      float off = width * 0.5f / std::max(c, 0.5f);
      left.push_back(points[i] + nrm * off);
      right.push_back(points[i] - nrm * off);
    }
    p.loops.push_back(left);
    p.loops.back().insert(p.loops.back().end(), right.rbegin(), right.rend());
  }
  p.tint = tint;
  parts.push_back(std::move(p));
  return parts.back();
}

Shape Shape::Sliced(Vector2 size) const {
  if (sliceRadius <= 0 || size.x <= 0 || size.y <= 0) return *this;
  float r = sliceRadius * std::min(size.x, size.y);
  std::vector<Vector2> pts = Geometry::RoundedRect({0, 0}, size, r, 8);
  for (Vector2& v : pts) v = {v.x / size.x, v.y / size.y};
  Shape s(name);
  s.AddPolygon(pts, parts.empty() ? Color::white() : parts[0].tint, true);
  // Extra parts (a highlight band, say) keep their shape-space placement.
  for (size_t i = 1; i < parts.size(); ++i) s.parts.push_back(parts[i]);
  return s;
}

Bounds2D Shape::bounds() const {
  bool any = false;
  Bounds2D b{};
  for (const auto& p : parts)
    for (Vector2 v : p.vertices) {
      if (!any) b = {v, v}, any = true;
      else b.Encapsulate(v);
    }
  return b;
}

void Shape::AppendFill(const Affine2& map, Color color, std::vector<Vertex>& out) const {
  for (const auto& p : parts) {
    Color c = PartColor(p, color);
    for (int i : p.triangles) out.push_back({map(p.vertices[i]), c});
  }
}

void Shape::AppendTriangles(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out) const {
  if (style.glowWidth > 0) {
    // A soft halo: wide faint strokes under the shape, widest first.
    for (const auto& [scale, alpha] : {std::pair{1.0f, 0.12f}, std::pair{0.6f, 0.2f}, std::pair{0.3f, 0.3f}}) {
      Color g = style.color.WithAlpha(style.color.a * alpha);
      for (const auto& p : parts)
        for (const auto& loop : p.loops) {
          std::vector<Vector2> pts;
          pts.reserve(loop.size());
          for (Vector2 v : loop) pts.push_back(map(v));
          Geometry::BuildStroke(pts, {style.glowWidth * scale}, {g}, true, out);
        }
    }
  }
  auto outline = [&](const ShapePart& p) {
    if (style.outlineWidth <= 0) return;
      // The outline straddles the edge: half of it lies outside the fill, half under the next fill.
      Color oc = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
      for (const auto& loop : p.loops) {
        std::vector<Vector2> pts;
        pts.reserve(loop.size());
        for (Vector2 v : loop) pts.push_back(map(v));
        Geometry::BuildStroke(pts, {style.outlineWidth}, {oc}, true, out);
      }
  };
  if (outlineFirst)
    for (const auto& p : parts) outline(p);
  for (const auto& p : parts) {
    if (!outlineFirst) outline(p);
    Color c = PartColor(p, style.color);
    for (int i : p.triangles) out.push_back({map(p.vertices[i]), c});
  }
}

void Shape::DrawScreen(RenderDevice& device, Vector2 center, Vector2 size, float degrees,
                       const ShapeStyle& style) const {
  // Shape space is y-up, the screen y-down.
  Affine2 m{center, RotateVector({size.x, 0}, -degrees), RotateVector({0, -size.y}, -degrees)};
  std::vector<Vertex> tris;
  AppendTriangles(m, style, tris);
  device.FillTriangles(tris);
}

}  // namespace engine
