/*
 * Builds a pin in screen space from a stem, a filled head and a head outline, all gathered in one
 * triangle list and filled in a single call.
 */
#include "game/arena/SpawnPointMarker.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace game {

using engine::Vector2;

SpawnPointMarker::SpawnPointMarker() {
  sortingLayerName = "Foreground";
  sortingOrder = 100;
}

void SpawnPointMarker::ShowAllIn(engine::GameObject& root, bool show) {
  for (SpawnPointMarker* m : root.GetComponentsInChildren<SpawnPointMarker>(true)) m->SetEnabled(show);
}

void SpawnPointMarker::Draw(engine::DrawContext& ctx) {
  Vector2 p = transform().position();
  float s = size;
  // A pin: a head above the point on a short stem, outlined dark.
  std::vector<Vector2> head =
      engine::Geometry::Circle(ctx.ToScreen(p + Vector2{0, s * 0.75f}), ctx.ToPixels(s * 0.28f), 16);
  std::vector<Vector2> stem = {ctx.ToScreen(p), ctx.ToScreen(p + Vector2{0, s * 0.5f})};
  auto& tris = ctx.scratch;
  tris.clear();
  engine::Color dark(0.08f, 0.08f, 0.12f, 1.0f);
  // The width has a floor of one pixel, so the stem stays visible when the view is zoomed far out.
  engine::Geometry::BuildStroke(stem, {std::max(ctx.ToPixels(0.5f), 1.0f)}, {dark}, false, tris);
  // A triangle fan from the first rim point, which works because a circle is convex: 16 points
  // give 14 triangles.
  for (size_t i = 1; i + 1 < head.size(); ++i) {
    tris.push_back({head[0], color});
    tris.push_back({head[i], color});
    tris.push_back({head[i + 1], color});
  }
  // Added after the fill, so the outline lies over the head's edge.
  engine::Geometry::BuildStroke(head, {std::max(ctx.ToPixels(0.3f), 0.75f)}, {dark}, true, tris);
  ctx.Fill(tris);
}

bool SpawnPointMarker::GetWorldBounds(engine::Bounds2D& out) const {
  Vector2 p = transform().position();
  // The head's top is at 0.75 + 0.28 = 1.03 sizes, so 1.2 leaves a margin for the outline.
  out = {p - Vector2{size, size * 0.2f}, p + Vector2{size, size * 1.2f}};
  return true;
}

}  // namespace game
