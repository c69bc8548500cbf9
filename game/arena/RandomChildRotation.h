#pragma once
#include "engine/core/Component.h"

namespace game {

/// Turns each direct child of its object to a random world rotation between 0 and 180 degrees
/// when created, so that copies of one decorative template do not all look the same (the
/// blast's flash, sparks and smoke carry one).
class RandomChildRotation : public engine::Component {
 public:
  void Awake() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
