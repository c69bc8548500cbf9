#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// Drives one hinge joint's motor so that the limb follows the local rotation of a target node
/// of the animated skeleton (or a fixed angle). The torque grows with the remaining angle and
/// the motor stops within a few degrees of the target.
class HingeSpringToTarget : public engine::Component {
 public:
  bool isDebug = false;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D;
  /// Target node; when none, `targetAngle` is the wanted angle.
  engine::Ref<engine::GameObject> targetTransform;
  /// Motor speed, degrees/s.
  float motorSpeed = 200.0f;
  /// Torque at a remaining angle of 360 degrees.
  float maxMotorStrength = 500.0f;
  /// Degrees within which the motor stops.
  float minMotorMoveThreshold = 5.0f;
  /// Added to the target node's rotation, degrees.
  float angleOffset = 0.0f;
  float targetAngle = 0.0f;

  /// The angle the motor drives toward now, degrees in [0, 360].
  float WantedAngle() const;
  /// Writes the motor for wanted angle `w`.
  void UpdateMotor(float w);

  void Start() override;
  void FixedUpdate() override;

 private:
  bool _isHingeJoint2DNull = true;
  bool _isTargetTransformNull = true;
};

}  // namespace game
