#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Feeds a line renderer on its object the world positions of a list of nodes every frame, so
/// that an arm is drawn through its shoulder, elbow and hand whether physics or the IK solver
/// moves them.
class LimbLine : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> nodes;
  void LateUpdate() override;

 private:
  engine::Ref<engine::LineRenderer> line_;
  std::vector<engine::Vector2> points_;
};

}  // namespace game
