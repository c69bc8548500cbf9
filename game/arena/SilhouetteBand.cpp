#include "game/arena/SilhouetteBand.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"
#include "game/arena/SilhouetteShapes.h"

namespace game {

using engine::Vector2;

namespace {
// Wide enough for any camera position inside an arena plus a zoomed-out overview.
constexpr float kHalfWidth = 1100.0f;
}  // namespace

SilhouetteBand::SilhouetteBand() { sortingLayerName = "Background"; }

void SilhouetteBand::Build(const SilhouetteLayerDefinition& layer) {
  layer_ = layer;
  polygons_ = SilhouetteShapes::Build(layer, kHalfWidth);
  triangles_.clear();
  for (const auto& p : polygons_) triangles_.push_back(engine::Geometry::Triangulate(p));
}

void SilhouetteBand::Draw(engine::DrawContext& ctx) {
  Vector2 cam = ctx.camera.transform().position();
  Vector2 offset = cam * (1.0f - layer_.parallax);
  auto& tris = ctx.scratch;
  tris.clear();
  for (size_t k = 0; k < polygons_.size(); ++k)
    for (int i : triangles_[k]) tris.push_back({ctx.ToScreen(polygons_[k][i] + offset), layer_.color});
  ctx.Fill(tris);
}

}  // namespace game
