/*
 * Makes a Box2D revolute joint from stored motor and limit settings. Each setter stores its value
 * first, then passes it to the joint if one is live, so settings survive the joint being dropped
 * and made again.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/JointContext.h"

namespace engine {
using namespace b2bridge;

namespace {
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

b2Joint* HingeJoint2D::CreateJoint(const JointContext& ctx) {
  b2RevoluteJointDef def;
  ctx.Fill(def);
  def.referenceAngle = ctx.bodyB->GetAngle() - ctx.bodyA->GetAngle();
  referenceAngle_ = def.referenceAngle * Rad2Deg;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * Deg2Rad;
  def.maxMotorTorque = std::max(0.0f, motor_.maxMotorTorque) * kTorque;
  def.enableLimit = useLimits_;
  // Limits work in either order: min 30 and max -10 become -10 to 30, since Box2D needs lower not
  // above upper.
  def.lowerAngle = std::min(limits_.min, limits_.max) * Deg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * Deg2Rad;
  return ctx.world.CreateJoint(&def);
}

void HingeJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  if (joint()) Revolute(joint())->EnableMotor(use);
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
  motor_ = motor;
  if (!joint()) return;
  Revolute(joint())->SetMotorSpeed(motor.motorSpeed * Deg2Rad);
  Revolute(joint())->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque) * kTorque);
  // A sleeping body is not simulated, so both are woken for the new motor to act.
  joint()->GetBodyA()->SetAwake(true);
  joint()->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetUseLimits(bool use) {
  useLimits_ = use;
  if (joint()) Revolute(joint())->EnableLimit(use);
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& limits) {
  limits_ = limits;
  if (joint())
    Revolute(joint())->SetLimits(std::min(limits.min, limits.max) * Deg2Rad,
                                 std::max(limits.min, limits.max) * Deg2Rad);
}

float HingeJoint2D::jointAngle() const {
  if (joint()) return Revolute(joint())->GetJointAngle() * Rad2Deg;
  // Without a joint, the angle is measured from the last joint's reference, or from 0 if none was
  // made: rotations 75 and 10 with reference 30 give 35.
  return RelativeAngleNow() - referenceAngle_;
}

float HingeJoint2D::jointSpeed() const {
  return joint() ? Revolute(joint())->GetJointSpeed() * Rad2Deg : 0.0f;
}

float HingeJoint2D::motorTorque() const {
  return joint() ? Revolute(joint())->GetMotorTorque(1.0f / Time::fixedDeltaTime()) / kTorque : 0.0f;
}

}  // namespace engine
