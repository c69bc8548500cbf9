/*
 * Steers a hinge motor toward an angle, recomputed every physics step. Start arms the motor and
 * records which references exist; FixedUpdate then takes WantedAngle and hands it to UpdateMotor,
 * which measures the connected body and rewrites the motor.
 */
#include "game/fighter/HingeSpringToTarget.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/FloatExtension.h"
#include "game/common/HingeUtils2D.h"

namespace game {

void HingeSpringToTarget::Start() {
  _isHingeJoint2DNull = !hingeJoint2D;
  // Read once here, so a target node assigned after Start is ignored and targetAngle stays in use.
  _isTargetTransformNull = !targetTransform;
  if (_isHingeJoint2DNull) return;
  engine::JointMotor2D motor;
  motor.motorSpeed = 0.0f;
  motor.maxMotorTorque = maxMotorStrength;
  hingeJoint2D->SetMotor(motor);
  hingeJoint2D->SetUseMotor(true);
}

float HingeSpringToTarget::WantedAngle() const {
  // The flag covers a target missing at Start, the second test one lost since.
  if (_isTargetTransformNull || !targetTransform) return targetAngle;
  return FloatExtension::ModifyAngle(targetTransform->transform().localRotation() + angleOffset);
}

void HingeSpringToTarget::FixedUpdate() {
  if (_isHingeJoint2DNull || !hingeJoint2D) return;
  const float w = WantedAngle();
  if (isDebug) engine::Log::Info(name() + " wanted angle " + std::to_string(w));
  UpdateMotor(w);
}

void HingeSpringToTarget::UpdateMotor(float w) {
  engine::Rigidbody2D* connected = hingeJoint2D->connectedBody();
  if (!connected) return;
  // A local rotation, like the target's, so both angles are relative to their own parents. For
  // example, -30 becomes 330 below.
  const float a = connected->transform().localRotation();
  // The limb angle into [0, 360). A whole number of turns reads as 0, not 360, so that a limb
  // resting exactly there is still driven.
  float current = a > 0.0f ? HingeUtils2D::Mod360(a) : 360.0f - HingeUtils2D::Mod360(std::fabs(a));
  if (current >= 360.0f) current = 0.0f;
  const float offset = HingeUtils2D::GetClosestRotation(current, w);
  engine::JointMotor2D motor;
  motor.maxMotorTorque = HingeUtils2D::CalculateMotorTorque(maxMotorStrength, offset);
  motor.motorSpeed = HingeUtils2D::CalculateMotorSpeed(motorSpeed, offset, minMotorMoveThreshold);
  hingeJoint2D->SetMotor(motor);
}

}  // namespace game
