/*
 * Drives a Box2D motor joint that pulls two bodies towards a relative pose. The fields hold the
 * settings in game units and degrees and outlive the Box2D joint: each setter stores its value
 * first and then passes it to the live joint when there is one, so the next CreateJoint starts
 * from the same settings.
 */
#include "engine/physics/RelativeJoint2D.h"

#include "engine/physics/detail/JointContext.h"

namespace engine {
using namespace b2bridge;

namespace {
// The cast is unchecked and holds because CreateJoint makes nothing but motor joints.
b2MotorJoint* Motor(b2Joint* j) { return static_cast<b2MotorJoint*>(j); }
}  // namespace

b2Joint* RelativeJoint2D::CreateJoint(const JointContext& ctx) {
  b2MotorJointDef def;
  def.bodyA = ctx.bodyA;
  def.bodyB = ctx.bodyB;
  def.collideConnected = ctx.collideConnected;
  // Measured anew at each creation and written to the fields, so turning the option off later
  // keeps the last measured offsets.
  if (autoOffset_) {
    linearOffset_ = FromB2(ctx.bodyA->GetLocalPoint(ctx.bodyB->GetPosition()));
    angularOffset_ = (ctx.bodyB->GetAngle() - ctx.bodyA->GetAngle()) * Rad2Deg;
  }
  def.linearOffset = b2bridge::ToB2(linearOffset_);
  def.angularOffset = angularOffset_ * Deg2Rad;
  def.maxForce = maxForce_ * kForce;
  def.maxTorque = maxTorque_ * kTorque;
  def.correctionFactor = correction_;
  return ctx.world.CreateJoint(&def);
}

Vector2 RelativeJoint2D::linearOffset() const {
  return joint() ? FromB2(Motor(joint())->GetLinearOffset()) : linearOffset_;
}

void RelativeJoint2D::SetLinearOffset(Vector2 offset) {
  linearOffset_ = offset;
  autoOffset_ = false;
  if (joint()) Motor(joint())->SetLinearOffset(b2bridge::ToB2(offset));
}

float RelativeJoint2D::angularOffset() const {
  return joint() ? Motor(joint())->GetAngularOffset() * Rad2Deg : angularOffset_;
}

void RelativeJoint2D::SetAngularOffset(float degrees) {
  angularOffset_ = degrees;
  autoOffset_ = false;
  if (joint()) Motor(joint())->SetAngularOffset(degrees * Deg2Rad);
}

void RelativeJoint2D::SetAutoConfigureOffset(bool autoConfigure) {
  autoOffset_ = autoConfigure;
  // Only turning it on needs a new joint, since the offsets are measured in CreateJoint.
  if (autoConfigure) Remake();
}

void RelativeJoint2D::SetMaxForce(float force) {
  maxForce_ = std::max(0.0f, force);
  if (joint()) Motor(joint())->SetMaxForce(maxForce_ * kForce);
}

void RelativeJoint2D::SetMaxTorque(float torque) {
  maxTorque_ = std::max(0.0f, torque);
  if (joint()) Motor(joint())->SetMaxTorque(maxTorque_ * kTorque);
}

void RelativeJoint2D::SetCorrectionScale(float scale) {
  correction_ = Mathf::Clamp01(scale);
  if (joint()) Motor(joint())->SetCorrectionFactor(correction_);
}

}  // namespace engine
