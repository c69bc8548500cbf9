#pragma once
#include "engine/core/Component.h"

namespace game {

/// Moves a kinematic body back and forth between two points at a steady speed (the sandbox's
/// moving platform).
class SandboxPlatform : public engine::Component {
 public:
  engine::Vector2 from;
  engine::Vector2 to;
  /// Units/s.
  float speed = 30.0f;

  void FixedUpdate() override;

 private:
  bool towardTo_ = true;
};

}  // namespace game
