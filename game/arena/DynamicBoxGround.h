#pragma once
#include "engine/core/Ref.h"
#include "game/arena/WorldGround.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

/// A ground piece with a box collider. Its path is four points at the origin and its length
/// stays 0, so every query answers index 0 and GetPositionToMove returns the target itself: on
/// a box the planner walks straight at its goal.
class DynamicBoxGround : public WorldGround {
 public:
  engine::Ref<engine::BoxCollider2D> box;

  void InitPath() override { UpdatePath(); }
  /// Fetches the box collider and resets the path to four origins.
  void UpdatePath() override;
  void Update() override { UpdatePath(); }
  bool wantsUpdates() const override { return true; }
};

}  // namespace game
