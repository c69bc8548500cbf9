#include "game/arena/GroundRenderer.h"

#include "engine/physics/PolygonDecomposition.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderQuality.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vertex;

namespace {
// The world box of a local box under the transform.
engine::Bounds2D WorldBounds(const engine::Transform& t, const engine::Bounds2D& local) {
  Vector2 c0 = t.TransformPoint(local.min), c1 = t.TransformPoint(local.max);
  Vector2 c2 = t.TransformPoint({local.min.x, local.max.y}),
          c3 = t.TransformPoint({local.max.x, local.min.y});
  engine::Bounds2D b{c0, c0};
  b.Encapsulate(c1);
  b.Encapsulate(c2);
  b.Encapsulate(c3);
  return b;
}

// The grid the fill is cut on, in game units. Each cell is filled with one colour, its shade at
// the cell's middle: one flat colour per triangle draws several times faster than colours
// blended across it on a software renderer, and bands this thin read as a smooth shade.
constexpr float kFillCellWidth = 32.0f;
constexpr float kFillCellHeight = 2.5f;
// Each piece is drawn this many pixels larger than it is, so that no pixel between two
// neighbours is left unfilled (the software rasteriser leaves one where their edges meet); the
// fill is opaque, and the edge stroke covers the overlap at the outline.
constexpr float kSeamPixels = 0.75f;

engine::Bounds2D BoundsOf(const std::vector<Vector2>& points) {
  engine::Bounds2D b{points[0], points[0]};
  for (Vector2 p : points) b.Encapsulate(p);
  return b;
}
}  // namespace

GroundRenderer::GroundRenderer() {
  // Unstyled grounds read as neutral rock until a style colours them.
  materials[0].SetColor(Color::FromHex(0x8A8F98));
  materials[1].SetColor(Color::FromHex(0x2B2F36));
}

void GroundRenderer::SetOutlines(std::vector<std::vector<Vector2>> outlines) {
  outlines_ = std::move(outlines);
  fill_.clear();
  localBottom_ = 1e30f;
  localTop_ = -1e30f;
  for (const auto& o : outlines_) {
    AddFill(o);
    for (Vector2 p : o) {
      localBottom_ = std::min(localBottom_, p.y);
      localTop_ = std::max(localTop_, p.y);
    }
  }
}

void GroundRenderer::AddFill(const std::vector<Vector2>& outline) {
  if (outline.size() < 3) return;
  auto convex = engine::polygon::DecomposeConvex(outline);
  if (convex.empty()) {
    // Degenerate or self-crossing beyond repair: fill it as it is.
    fill_.push_back({outline, engine::Geometry::Triangulate(outline), BoundsOf(outline)});
    return;
  }
  for (const auto& piece : convex) AddConvexFill(piece);
}

void GroundRenderer::AddConvexFill(const std::vector<Vector2>& piece) {
  engine::Bounds2D b = BoundsOf(piece);
  int x0 = static_cast<int>(std::floor(b.min.x / kFillCellWidth));
  int x1 = static_cast<int>(std::ceil(b.max.x / kFillCellWidth));
  int y0 = static_cast<int>(std::floor(b.min.y / kFillCellHeight));
  int y1 = static_cast<int>(std::ceil(b.max.y / kFillCellHeight));
  // Content keeps coordinates bounded; a huge piece is filled whole rather than cut forever.
  if (static_cast<long>(x1 - x0) * static_cast<long>(y1 - y0) > 20000) {
    fill_.push_back({piece, engine::Geometry::Triangulate(piece), b});
    return;
  }
  for (int cx = x0; cx < x1; ++cx)
    for (int cy = y0; cy < y1; ++cy) {
      float l = static_cast<float>(cx) * kFillCellWidth, r = l + kFillCellWidth;
      float d = static_cast<float>(cy) * kFillCellHeight, u = d + kFillCellHeight;
      auto cell = engine::Geometry::ClipToConvex(piece, {{l, d}, {r, d}, {r, u}, {l, u}});
      if (cell.size() < 3 || std::fabs(engine::Geometry::SignedArea2(cell)) < 1e-6f) continue;
      fill_.push_back({cell, engine::Geometry::Triangulate(cell), BoundsOf(cell)});
    }
}

Color GroundRenderer::fillColor() const { return materials[0].color(); }
Color GroundRenderer::edgeColor() const { return materials[1].color(); }

void GroundRenderer::Draw(engine::DrawContext& ctx) {
  const engine::Transform& t = transform();
  Color fill = fillColor();
  Color dark = Color::Lerp(fill, Color::black().WithAlpha(fill.a), shade);
  float span = std::max(localTop_ - localBottom_, 1e-3f);
  std::vector<Vertex>& tris = ctx.scratch;
  std::vector<Vector2> screen;
  engine::Bounds2D view = ctx.camera.visibleWorldRect();
  tris.clear();
  if (engine::RenderQuality::dropShadows()) DrawShadow(ctx, view);
  tris.clear();
  for (const FillPiece& piece : fill_) {
    engine::Bounds2D w = WorldBounds(t, piece.bounds);
    if (!view.Overlaps(w)) continue;
    screen.clear();
    Vector2 mid;
    for (Vector2 p : piece.points) {
      screen.push_back(ctx.ToScreen(t.TransformPoint(p)));
      mid += screen.back();
    }
    mid = mid / static_cast<float>(screen.size());
    // Out along both axes, away from the middle: the grid's seams are axis-aligned.
    for (Vector2& p : screen)
      p += Vector2{p.x < mid.x ? -kSeamPixels : kSeamPixels, p.y < mid.y ? -kSeamPixels : kSeamPixels};
    Color c = Color::Lerp(fill, dark, (localTop_ - piece.bounds.center().y) / span);
    for (int i : piece.triangles) tris.push_back({screen[i], c});
  }
  ctx.Fill(tris);
  for (const auto& o : outlines_) {
    screen.clear();
    for (Vector2 p : o) screen.push_back(ctx.ToScreen(t.TransformPoint(p)));
    tris.clear();
    float half = std::max(ctx.ToPixels(edgeWidth) * 0.5f, 0.75f);
    engine::Geometry::BuildStroke(screen, {half}, {edgeColor()}, true, tris);
    ctx.Fill(tris);
  }
}

void GroundRenderer::DrawShadow(engine::DrawContext& ctx, const engine::Bounds2D& view) {
  // A copy of the fill a little down and to the right, in a soft dark tone.
  const engine::Transform& t = transform();
  const Vector2 offset = ctx.ToScreen(Vector2{kShadowOffset.x, kShadowOffset.y}) - ctx.ToScreen(Vector2{});
  const Color shadow = Color::black().WithAlpha(0.28f * fillColor().a);
  std::vector<Vertex>& tris = ctx.scratch;
  for (const FillPiece& piece : fill_) {
    if (!view.Overlaps(WorldBounds(t, piece.bounds).Expanded(4.0f))) continue;
    for (int i : piece.triangles)
      tris.push_back({ctx.ToScreen(t.TransformPoint(piece.points[i])) + offset, shadow});
  }
  ctx.Fill(tris);
}

bool GroundRenderer::GetWorldBounds(engine::Bounds2D& out) const {
  bool any = false;
  const engine::Transform& t = transform();
  for (const auto& o : outlines_)
    for (Vector2 p : o) {
      Vector2 w = t.TransformPoint(p);
      if (!any) out = {w, w};
      out.Encapsulate(w);
      any = true;
    }
  if (any) out = out.Expanded(edgeWidth);
  return any;
}

}  // namespace game
