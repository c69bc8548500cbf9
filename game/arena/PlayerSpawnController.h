#pragma once
#include "engine/core/Component.h"

namespace game {

/// The player's spawner on a map; its child objects are the player spawn points.
class PlayerSpawnController : public engine::Component {
 public:
  /// A uniformly random spawn point's world position (the spawner's own when it has none).
  engine::Vector2 GetRandomSpawnPosition() const;
  /// Hides the spawn points' markers.
  void OnEnable() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
