#pragma once
#include <vector>

#include "engine/render/Renderable.h"
#include "game/arena/MapStyle.h"

namespace game {

/// One band of background silhouettes. It follows the camera by (1 - parallax), so far bands
/// (small parallax) seem to move slowly behind the arena.
class SilhouetteBand : public engine::Renderable {
 public:
  SilhouetteBand();
  /// Builds the band's polygons from its definition (call once, before drawing).
  void Build(const SilhouetteLayerDefinition& layer);
  const SilhouetteLayerDefinition& layer() const { return layer_; }
  size_t polygonCount() const { return polygons_.size(); }

  void Draw(engine::DrawContext& ctx) override;

 private:
  SilhouetteLayerDefinition layer_;
  std::vector<std::vector<engine::Vector2>> polygons_;
  std::vector<std::vector<int>> triangles_;
};

}  // namespace game
