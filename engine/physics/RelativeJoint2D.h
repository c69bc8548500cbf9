#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

/// Holds the connected body at an offset from this body (position in this body's axes and a
/// rotation), pulling with at most `maxForce` and `maxTorque`; the anchors are not used.
class RelativeJoint2D : public Joint2D {
 public:
  /// Position of the connected body's origin in this body's frame, units.
  Vector2 linearOffset() const;
  /// Sets the offset (turns autoConfigureOffset off).
  void SetLinearOffset(Vector2 offset);
  /// Connected body's rotation minus this body's, degrees.
  float angularOffset() const;
  void SetAngularOffset(float degrees);
  /// True: the offsets are taken from the bodies' placement when the joint is made.
  bool autoConfigureOffset() const { return autoOffset_; }
  void SetAutoConfigureOffset(bool autoConfigure);
  /// mass*units/s^2 and mass*units^2/s^2.
  float maxForce() const { return maxForce_; }
  void SetMaxForce(float force);
  float maxTorque() const { return maxTorque_; }
  void SetMaxTorque(float torque);
  /// How much of the position error is corrected per step, 0..1.
  float correctionScale() const { return correction_; }
  void SetCorrectionScale(float scale);

 protected:
  b2Joint* CreateJoint(const JointContext& ctx) override;

 private:
  Vector2 linearOffset_;
  float angularOffset_ = 0.0f;
  bool autoOffset_ = true;
  float maxForce_ = 10000.0f;
  float maxTorque_ = 10000.0f;
  float correction_ = 0.3f;
};

}  // namespace engine
