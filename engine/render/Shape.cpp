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
  p.outlineIsVertices = outlined;
  p.convex = Geometry::IsConvex(polygon);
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

ShapePart& Shape::AddStroke(const std::vector<Vector2>& points, float width, Color tint, bool outlined,
                            bool closed) {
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

const Shape& Shape::ForScreenSize(float pixels) const {
  if (pixels >= 48.0f) return *this;
  if (!lowDetail_) {
    // Keep every k-th corner of the round polygon parts; small pictures lose nothing visible.
    auto low = std::make_shared<Shape>(name);
    low->outlineFirst = outlineFirst;
    low->sliceRadius = sliceRadius;
    for (const auto& p : parts) {
      if (!p.outlineIsVertices || p.vertices.size() <= 16) {
        low->parts.push_back(p);
        continue;
      }
      size_t step = p.vertices.size() / 12;
      std::vector<Vector2> fewer;
      for (size_t i = 0; i < p.vertices.size(); i += step) fewer.push_back(p.vertices[i]);
      ShapePart& q = low->AddPolygon(fewer, p.tint, true);
      q.fixedColor = p.fixedColor;
    }
    lowDetail_ = low;
  }
  return *lowDetail_;
}

Bounds2D Shape::bounds() const {
  bool any = false;
  Bounds2D b{};
  for (const auto& p : parts)
    for (Vector2 v : p.vertices) {
      if (!any)
        b = {v, v}, any = true;
      else
        b.Encapsulate(v);
    }
  return b;
}

bool Shape::opaque() const {
  for (const auto& p : parts)
    if (p.tint.a < 1.0f) return false;
  return true;
}

void Shape::AppendFill(const Affine2& map, Color color, std::vector<Vertex>& out) const {
  for (const auto& p : parts) {
    Color c = PartColor(p, color);
    for (int i : p.triangles) out.push_back({map(p.vertices[i]), c});
  }
}

namespace {
// The corner nearest to screen[i], stepping by `step` (n - 1 back, 1 on), that is not on top of
// it: a round box's arcs meet in corners a hair apart, whose edge between has no direction to go
// by.
Vector2 Neighbour(const std::vector<Vector2>& screen, size_t i, size_t step) {
  const size_t n = screen.size();
  size_t j = (i + step) % n;
  for (size_t k = 1; k + 1 < n && (screen[j] - screen[i]).sqrMagnitude() < 1e-6f; ++k) j = (j + step) % n;
  return screen[j];
}

// The part's screen polygon pushed out by `width` pixels along its corner normals (mitres are
// capped so sharp spikes do not shoot out). Corners a hair apart take their normals from the
// corners beyond, so both land on the same grown corner instead of one shooting out a spike.
void Grown(const std::vector<Vector2>& screen, float width, std::vector<Vector2>& out) {
  size_t n = screen.size();
  out.resize(n);
  float sign = Geometry::SignedArea2(screen) >= 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 prev = Neighbour(screen, i, n - 1), cur = screen[i], next = Neighbour(screen, i, 1);
    Vector2 e0 = (cur - prev).normalized(), e1 = (next - cur).normalized();
    // Outward normals: right of each edge for a counter-clockwise (y-up) loop.
    Vector2 n0{e0.y * sign, -e0.x * sign}, n1{e1.y * sign, -e1.x * sign};
    Vector2 m = (n0 + n1).normalized();
    if (m.sqrMagnitude() < 0.5f) m = n1;
    float c = std::max(Vector2::Dot(m, n1), 0.6f);
    out[i] = cur + m * (width / c);
  }
}
}  // namespace

void Shape::AppendTriangles(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out) const {
  Append(map, style, out, nullptr);
}

void Shape::AppendPieces(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out,
                         std::vector<int>& counts) const {
  Append(map, style, out, &counts);
}

namespace {
// Records what was appended to `out` since `from` in the piece counts: a convex polygon of that
// many corners, or (negative) a run of triangles, merged with a run just before it.
void EndPiece(std::vector<int>* counts, size_t from, size_t to, bool polygon) {
  if (!counts || to <= from) return;
  const int n = static_cast<int>(to - from);
  if (polygon)
    counts->push_back(n);
  else if (!counts->empty() && counts->back() < 0)
    counts->back() -= n;
  else
    counts->push_back(-n);
}
}  // namespace

void Shape::Append(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out,
                   std::vector<int>* counts) const {
  std::vector<Vector2> screen, grown;
  auto mapPart = [&](const ShapePart& p) {
    screen.resize(p.vertices.size());
    for (size_t i = 0; i < p.vertices.size(); ++i) screen[i] = map(p.vertices[i]);
  };
  // A part's points as one polygon when pieces are asked for and the part is convex, else as its
  // triangles. A box keeps its two triangles: it gains nothing, and an upright one keeps the
  // rectangle rounding the rasteriser gives such a pair.
  auto emit = [&](const ShapePart& p, const std::vector<Vector2>& points, Color c) {
    const size_t from = out.size();
    const bool polygon = counts && p.convex && points.size() > 4;
    if (polygon)
      for (Vector2 v : points) out.push_back({v, c});
    else
      for (int i : p.triangles) out.push_back({points[i], c});
    EndPiece(counts, from, out.size(), polygon);
  };
  // Draws the part's silhouette grown by `width`, or strokes its loops when it has no plain outline.
  auto halo = [&](const ShapePart& p, float width, Color c) {
    if (p.loops.empty() || width <= 0) return;
    if (p.outlineIsVertices) {
      mapPart(p);
      Grown(screen, width, grown);
      emit(p, grown, c);
      return;
    }
    const size_t from = out.size();
    for (const auto& loop : p.loops) {
      std::vector<Vector2> pts;
      pts.reserve(loop.size());
      for (Vector2 v : loop) pts.push_back(map(v));
      Geometry::BuildStroke(pts, {width}, {c}, true, out);
    }
    EndPiece(counts, from, out.size(), false);
  };
  if (style.glowWidth > 0) {
    // A soft halo: faint grown silhouettes under the shape, widest first.
    for (const auto& [scale, alpha] : {std::pair{1.0f, 0.14f}, std::pair{0.5f, 0.22f}})
      for (const auto& p : parts)
        halo(p, style.glowWidth * scale, style.color.WithAlpha(style.color.a * alpha));
  }
  Color oc = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
  if (outlineFirst)
    for (const auto& p : parts) halo(p, style.outlineWidth, oc);
  for (const auto& p : parts) {
    if (!outlineFirst) halo(p, style.outlineWidth, oc);
    if (!style.fill) continue;
    mapPart(p);
    emit(p, screen, PartColor(p, style.color));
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
