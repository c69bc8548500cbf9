#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

/// Motor of a hinge: it turns the connected body at `motorSpeed` (degrees/s, counter-clockwise
/// relative to this body) using at most `maxMotorTorque` (mass*units^2/s^2).
struct JointMotor2D {
  float motorSpeed = 0.0f;
  float maxMotorTorque = 10000.0f;
};

/// Allowed range of a hinge's jointAngle, degrees.
struct JointAngleLimits2D {
  float min = 0.0f;
  float max = 359.0f;
};

/// Lets the connected body turn about a shared point (the anchor). Angles are the connected
/// body's rotation minus this body's, less the reference angle taken when the joint is made.
class HingeJoint2D : public Joint2D {
 public:
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  const JointMotor2D& motor() const { return motor_; }
  void SetMotor(const JointMotor2D& motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use);
  const JointAngleLimits2D& limits() const { return limits_; }
  void SetLimits(const JointAngleLimits2D& limits);

  /// Degrees from the reference angle; counter-clockwise positive.
  float jointAngle() const;
  /// Degrees/s.
  float jointSpeed() const;
  /// Rotation of the connected body relative to this one when the joint was made, degrees.
  float referenceAngle() const { return referenceAngle_; }
  /// Torque the motor applied in the last step.
  float motorTorque() const;

 protected:
  b2Joint* CreateJoint(const JointContext& ctx) override;

 private:
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  float referenceAngle_ = 0.0f;
};

}  // namespace engine
