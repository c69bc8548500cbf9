#pragma once
#include "engine/core/Component.h"

namespace game {

/// Once first active, makes every pair of colliders under its object ignore each other, so that
/// the parts of one ragdoll never collide among themselves.
class IgnoreSelfCollision : public engine::Component {
 public:
  void Start() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
