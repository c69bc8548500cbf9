/*
 * Builds a weld joint between two bodies and lets its angular spring be retuned in place, without
 * remaking the joint.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/physics/detail/JointContext.h"

namespace engine {
using namespace b2bridge;

b2Joint* FixedJoint2D::CreateJoint(const JointContext& ctx) {
  b2WeldJointDef def;
  ctx.Fill(def);
  def.referenceAngle = ctx.bodyB->GetAngle() - ctx.bodyA->GetAngle();
  referenceAngle_ = def.referenceAngle * Rad2Deg;
  // At 0 Hz stiffness and damping stay zero, which Box2D takes as a rigid angle.
  if (frequency_ > 0)
    b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, ctx.bodyA, ctx.bodyB);
  return ctx.world.CreateJoint(&def);
}

void FixedJoint2D::SetFrequency(float hz) {
  frequency_ = std::max(0.0f, hz);
  ApplySpring();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
  dampingRatio_ = std::max(0.0f, ratio);
  ApplySpring();
}

void FixedJoint2D::ApplySpring() {
  auto* weld = static_cast<b2WeldJoint*>(joint());
  // With no live joint the stored values wait for the next CreateJoint.
  if (!weld) return;
  float stiffness = 0, damping = 0;
  if (frequency_ > 0)
    b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_, weld->GetBodyA(), weld->GetBodyB());
  weld->SetStiffness(stiffness);
  weld->SetDamping(damping);
}

}  // namespace engine
