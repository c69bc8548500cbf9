#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class PolygonCollider2D;
}

namespace game {

/// Keeps `target` identical in shape and placement to `original`: once first active it copies
/// the paths and offset and the placement (world position, local scale, rotation); every physics
/// step it copies the world position and rotation again.
class MatchPolyCollider : public engine::Component {
 public:
  engine::Ref<engine::PolygonCollider2D> original;
  engine::Ref<engine::PolygonCollider2D> target;

  void Start() override;
  void FixedUpdate() override;

 private:
  void CopyPose();
};

}  // namespace game
