#include "game/arena/SkyBackdrop.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace game {

SkyBackdrop::SkyBackdrop() {
  sortingLayerName = "Background";
  sortingOrder = -1000;
}

namespace {
// A flat ring between two radii (pixels), as a strip of short quads, each filled in one pass
// where the device fills polygons row by row (two triangles split from its first corner
// elsewhere, as before).
void FillRing(engine::RenderDevice& d, engine::Vector2 c, float inner, float outer, engine::Color color) {
  const int segments = engine::Geometry::CircleSegments(outer);
  std::vector<engine::Vertex> quads;
  quads.reserve(static_cast<size_t>(segments) * 4);
  for (int i = 0; i < segments; ++i) {
    float a0 = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2.0f * engine::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    engine::Vector2 u0{std::cos(a0), std::sin(a0)}, u1{std::cos(a1), std::sin(a1)};
    engine::Vector2 i0 = c + u0 * inner, o0 = c + u0 * outer, i1 = c + u1 * inner, o1 = c + u1 * outer;
    quads.insert(quads.end(), {{i0, color}, {o0, color}, {o1, color}, {i1, color}});
  }
  const std::vector<int> counts(static_cast<size_t>(segments), 4);
  d.FillConvexPolygons(quads.data(), static_cast<int>(quads.size()), counts.data(), segments);
}
}  // namespace

void SkyBackdrop::Draw(engine::DrawContext& ctx) {
  engine::RenderDevice& d = ctx.device;
  float w = static_cast<float>(d.width()), h = static_cast<float>(d.height());
  d.FillGradientRect({0, 0, w, h}, look.skyTop, look.skyBottom);
  if (!look.hasSun) return;
  // The radius is a share of the screen height (given for a 230-unit-high view).
  float r = look.sunRadius / 230.0f * h;
  engine::Vector2 c{look.sunViewport.x * w, (1.0f - look.sunViewport.y) * h};
  // The glow: ten faint discs, each wider than the last, stacked. Each band between two radii
  // is filled once with the colour the stacked discs give there, so no pixel is blended ten
  // times over.
  constexpr int kRings = 10;
  const float layer = 0.035f * look.sunColor.a;
  for (int ring = kRings; ring >= 1; --ring) {
    const float alpha = 1.0f - std::pow(1.0f - layer, static_cast<float>(kRings - ring + 1));
    const float outer = r * (1.0f + ring * 0.16f), inner = r * (1.0f + (ring - 1) * 0.16f);
    FillRing(d, c, inner, outer, look.sunColor.WithAlpha(alpha));
  }
  if (look.sunColor.a < 1.0f)  // a see-through sun shows every layer of its glow behind it
    d.FillCircle(c, r, look.sunColor.WithAlpha(1.0f - std::pow(1.0f - layer, static_cast<float>(kRings))));
  d.FillCircle(c, r, look.sunColor);
}

}  // namespace game
