#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

/// Keeps `target` identical in shape and placement to `original`: once first active it copies
/// the size and offset and the placement (world position, local scale, rotation); every physics
/// step it copies the world position and rotation again.
class MatchBoxCollider : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider2D> original;
  engine::Ref<engine::BoxCollider2D> target;

  void Start() override;
  void FixedUpdate() override;

 private:
  void CopyPose();
};

}  // namespace game
