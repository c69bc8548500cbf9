#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

/// Keeps its object above a fighter in world up, level, whatever way the body lies: at least
/// `height` over the main body and clear of the top of the fighter's highest part, so that the bar
/// on it is never drawn into the legs of a fighter on its back or into the platform under it.
class OverheadAnchor : public engine::Component {
 public:
  /// The fighter's main body (its parts are the colliders under it).
  engine::Ref<engine::GameObject> body;
  /// Least height over the main body, units.
  float height = 13.0f;
  /// Room between the highest part and the anchor, units.
  float clearance = 4.0f;

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Ref<engine::Collider2D>> parts_;
};

}  // namespace game
