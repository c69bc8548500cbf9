#include "game/arena/SilhouetteBand.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace game {

using engine::Vector2;

namespace {
// Wide enough for any camera position inside an arena plus a zoomed-out overview.
constexpr float kHalfWidth = 1100.0f;
// The fill of a height field reaches this far past the view's edge, so no seam shows.
constexpr float kEdgeMargin = 2.0f;
}  // namespace

SilhouetteBand::SilhouetteBand() { sortingLayerName = "Background"; }

void SilhouetteBand::Build(const SilhouetteLayerDefinition& layer) {
  layer_ = layer;
  pieces_ = SilhouetteShapes::Build(layer, kHalfWidth);
  triangles_.clear();
  for (const auto& p : pieces_)
    triangles_.push_back(p.heightField ? std::vector<int>{} : engine::Geometry::Triangulate(p.points));
}

void SilhouetteBand::Draw(engine::DrawContext& ctx) {
  Vector2 offset = ctx.camera.transform().position() * (1.0f - layer_.parallax);
  engine::Bounds2D view = ctx.camera.visibleWorldRect().Expanded(kEdgeMargin);
  auto& tris = ctx.scratch;
  tris.clear();
  for (size_t k = 0; k < pieces_.size(); ++k) {
    if (pieces_[k].heightField)
      AppendHeightField(ctx, pieces_[k], offset, view);
    else
      for (int i : triangles_[k]) tris.push_back({ctx.ToScreen(pieces_[k].points[i] + offset), layer_.color});
  }
  ctx.Fill(tris);
}

// A profile filled to the view's bottom (top, when hanging) as one quad per profile segment
// inside the view: each quad's box is little more than its area, where one polygon reaching
// far below the screen would make long thin triangles that a software rasteriser pays for in
// full.
void SilhouetteBand::AppendHeightField(engine::DrawContext& ctx, const SilhouettePiece& piece, Vector2 offset,
                                       const engine::Bounds2D& view) {
  auto& tris = ctx.scratch;
  const engine::Color c = layer_.color;
  const float edge = piece.hanging ? view.max.y : view.min.y;
  const auto& pts = piece.points;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector2 a = pts[i] + offset, b = pts[i + 1] + offset;
    if (std::max(a.x, b.x) < view.min.x || std::min(a.x, b.x) > view.max.x || a.x == b.x) continue;
    bool outside = piece.hanging ? (a.y >= edge && b.y >= edge) : (a.y <= edge && b.y <= edge);
    if (outside) continue;
    Vector2 sa = ctx.ToScreen(a), sb = ctx.ToScreen(b);
    Vector2 ea = ctx.ToScreen({a.x, edge}), eb = ctx.ToScreen({b.x, edge});
    tris.push_back({sa, c});
    tris.push_back({sb, c});
    tris.push_back({eb, c});
    tris.push_back({sa, c});
    tris.push_back({eb, c});
    tris.push_back({ea, c});
  }
}

}  // namespace game
