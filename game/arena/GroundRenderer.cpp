#include "game/arena/GroundRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vertex;

GroundRenderer::GroundRenderer() {
  // Unstyled grounds read as neutral rock until a style colours them.
  materials[0].SetColor(Color::FromHex(0x8A8F98));
  materials[1].SetColor(Color::FromHex(0x2B2F36));
}

void GroundRenderer::SetOutlines(std::vector<std::vector<Vector2>> outlines) {
  outlines_ = std::move(outlines);
  triangles_.clear();
  localBottom_ = 1e30f;
  localTop_ = -1e30f;
  for (const auto& o : outlines_) {
    triangles_.push_back(engine::Geometry::Triangulate(o));
    for (Vector2 p : o) {
      localBottom_ = std::min(localBottom_, p.y);
      localTop_ = std::max(localTop_, p.y);
    }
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
  for (size_t k = 0; k < outlines_.size(); ++k) {
    const auto& o = outlines_[k];
    screen.clear();
    for (Vector2 p : o) screen.push_back(ctx.ToScreen(t.TransformPoint(p)));
    tris.clear();
    for (int i : triangles_[k]) {
      float depth = (localTop_ - o[i].y) / span;
      tris.push_back({screen[i], Color::Lerp(fill, dark, depth)});
    }
    ctx.Fill(tris);
    tris.clear();
    float half = std::max(ctx.ToPixels(edgeWidth) * 0.5f, 0.75f);
    engine::Geometry::BuildStroke(screen, {half}, {edgeColor()}, true, tris);
    ctx.Fill(tris);
  }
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
