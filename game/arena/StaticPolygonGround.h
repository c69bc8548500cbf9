#pragma once
#include "game/arena/WorldGround.h"

namespace game {

/// A ground piece with a polygon collider that never moves: its path is built once.
class StaticPolygonGround : public WorldGround {
 public:
  void InitPath() override { UpdatePath(); }
  /// Resamples the collider's first outline (world coordinates) into the ground path.
  void UpdatePath() override { BuildPolygonPath(); }
};

}  // namespace game
