/*
 * Builds a Box2D distance joint that is rigid, a rope or a spring, depending on the settings. Each
 * setter stores its values and calls Remake, so that they go into a new definition.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/physics/detail/JointContext.h"

namespace engine {
using namespace b2bridge;

b2Joint* DistanceJoint2D::CreateJoint(const JointContext& ctx) {
  b2DistanceJointDef def;
  ctx.Fill(def);
  if (autoDistance_) {
    b2Vec2 d = ctx.bodyB->GetWorldPoint(ctx.localAnchorB) - ctx.bodyA->GetWorldPoint(ctx.localAnchorA);
    // Stored in game units, so distance() reports the measured value.
    distance_ = d.Length() / kLength;
  }
  // Box2D gets at least its slop as length, even for distance 0.
  float length = std::max(distance_ * kLength, b2_linearSlop);
  def.length = length;
  def.maxLength = length;
  def.minLength = maxDistanceOnly_ ? b2_linearSlop : length;
  // With maxDistanceOnly the stiffness is set too, but the rope's limits stay.
  if (frequency_ > 0)
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, ctx.bodyA, ctx.bodyB);
  if (frequency_ > 0 && !maxDistanceOnly_) {  // a spring needs room to stretch both ways
    def.minLength = b2_linearSlop;
    def.maxLength = b2_maxFloat;
  }
  return ctx.world.CreateJoint(&def);
}

void DistanceJoint2D::SetDistance(float distance) {
  distance_ = std::max(0.0f, distance);
  // Otherwise CreateJoint would measure the anchors and overwrite the given distance.
  autoDistance_ = false;
  Remake();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool autoConfigure) {
  autoDistance_ = autoConfigure;
  Remake();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
  maxDistanceOnly_ = maxOnly;
  Remake();
}

void DistanceJoint2D::SetSpring(float frequency, float dampingRatio) {
  frequency_ = std::max(0.0f, frequency);
  dampingRatio_ = std::max(0.0f, dampingRatio);
  Remake();
}

}  // namespace engine
