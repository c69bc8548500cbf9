#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

/// Keeps the two anchors `distance` units apart: exactly, at most (`maxDistanceOnly`, a rope),
/// or as a spring when `frequency` (Hz) is above zero.
/// Unlike the other joints, the connected anchor is not placed automatically by default: it is
/// the connected body's origin (or the world origin) unless set.
class DistanceJoint2D : public Joint2D {
 public:
  DistanceJoint2D() { SetAutoConfigureConnectedAnchor(false); }

  float distance() const { return distance_; }
  /// Sets the distance (turns autoConfigureDistance off).
  void SetDistance(float distance);
  /// True (default): the distance is the anchors' distance when the joint is made.
  bool autoConfigureDistance() const { return autoDistance_; }
  void SetAutoConfigureDistance(bool autoConfigure);
  bool maxDistanceOnly() const { return maxDistanceOnly_; }
  void SetMaxDistanceOnly(bool maxOnly);
  /// Spring: 0 Hz (default) is rigid.
  float frequency() const { return frequency_; }
  float dampingRatio() const { return dampingRatio_; }
  void SetSpring(float frequency, float dampingRatio);

 protected:
  b2Joint* CreateJoint(const JointContext& ctx) override;

 private:
  float distance_ = 1.0f;
  bool autoDistance_ = true;
  bool maxDistanceOnly_ = false;
  float frequency_ = 0.0f;
  float dampingRatio_ = 0.0f;
};

}  // namespace engine
