#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The playable area of a map: two marker placements, the lower-left (`min`) and upper-right
/// (`max`) corners.
class LevelBounds : public engine::Component {
 public:
  engine::Ref<engine::GameObject> min;
  engine::Ref<engine::GameObject> max;

  /// World positions of the markers (the object's own position when a marker is missing).
  engine::Vector2 minPosition() const;
  engine::Vector2 maxPosition() const;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
