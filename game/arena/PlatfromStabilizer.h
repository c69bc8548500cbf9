#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// Damps a loose platform against drifting and spinning: every physics step a force against
/// its velocity and a torque against its spin, each only above its threshold. (The class name
/// keeps the spelling the map content and saved layouts use.)
class PlatfromStabilizer : public engine::Component {
 public:
  /// Damping factor for linear speed: the force is -velocity x this.
  float stabilizeForce = 0.0f;
  /// Damping factor for spin: the torque is -spin (deg/s) x this.
  float angularStabilizeForce = 0.0f;
  /// Speed (units/s) below which no force is applied.
  float minVelocity = 0.0f;
  /// Spin (degrees per second) below which no torque is applied.
  float angularMinVelocity = 0.0f;
  engine::Ref<engine::Rigidbody2D> _rigidbody2D;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
