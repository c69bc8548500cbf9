#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

/// Welds the connected body to this one at their placement when the joint is made; with a
/// `frequency` (Hz) above zero the hold on the rotation is springy.
class FixedJoint2D : public Joint2D {
 public:
  float frequency() const { return frequency_; }
  float dampingRatio() const { return dampingRatio_; }
  void SetFrequency(float hz);
  void SetDampingRatio(float ratio);
  /// Connected body's rotation minus this body's when the joint was made, degrees.
  float referenceAngle() const { return referenceAngle_; }

 protected:
  b2Joint* CreateJoint(const JointContext& ctx) override;

 private:
  void ApplySpring();

  float frequency_ = 0.0f;
  float dampingRatio_ = 0.0f;
  float referenceAngle_ = 0.0f;
};

}  // namespace engine
