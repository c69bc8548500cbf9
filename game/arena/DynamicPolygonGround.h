#pragma once
#include "game/arena/WorldGround.h"

namespace game {

/// A ground piece with a polygon collider that may move: its path is rebuilt every frame.
class DynamicPolygonGround : public WorldGround {
 public:
  void InitPath() override { UpdatePath(); }
  /// Resamples the collider's first outline (world coordinates) into the ground path.
  void UpdatePath() override { BuildPolygonPath(); }
  /// The piece may move, so its path follows it every frame.
  void Update() override { UpdatePath(); }
  bool wantsUpdates() const override { return true; }
};

}  // namespace game
