#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Copies a target node's local position to its own object every frame.
class FollowLocalPositionOfTarget : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;

  void Update() override {
    if (target) transform().SetLocalPosition(target->transform().localPosition());
  }
};

}  // namespace game
