#pragma once
#include <vector>

#include "engine/render/Bounds2D.h"
#include "engine/render/Renderable.h"
#include "game/arena/MapStyle.h"
#include "game/arena/SilhouetteShapes.h"

namespace game {

/// One band of background silhouettes. It follows the camera by (1 - parallax), so far bands
/// (small parallax) seem to move slowly behind the arena.
class SilhouetteBand : public engine::Renderable {
 public:
  SilhouetteBand();
  /// Builds the band's polygons from its definition (call once, before drawing).
  void Build(const SilhouetteLayerDefinition& layer);
  const SilhouetteLayerDefinition& layer() const { return layer_; }
  size_t polygonCount() const { return pieces_.size(); }

  void Draw(engine::DrawContext& ctx) override;

 private:
  void AppendHeightField(engine::DrawContext& ctx, const SilhouettePiece& piece, engine::Vector2 offset,
                         const engine::Bounds2D& view);

  SilhouetteLayerDefinition layer_;
  std::vector<SilhouettePiece> pieces_;
  std::vector<std::vector<int>> triangles_;
};

}  // namespace game
