/*
 * Ties a component to a Box2D joint that may come and go beneath it. Enabling registers with the
 * scene's world; Rebuild then makes the joint once both bodies exist, through the subclass's
 * CreateJoint. Setters store their value and call Remake, which drops the joint and marks the
 * world for a new attempt. The joint can also be lost with one of its bodies, or through Break.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/JointContext.h"

namespace engine {
using namespace b2bridge;

Joint2D::Joint2D() = default;

Joint2D::~Joint2D() { DestroyJoint(); }

void Joint2D::OnEnable() {
  world_ = &PhysicsWorld::Of(scene());
  world_->AddJoint(*this);
}

void Joint2D::OnDisable() {
  DestroyJoint();
  if (world_) world_->RemoveJoint(*this);
}

void Joint2D::DestroyJoint() {
  if (!joint_) return;
  if (world_) {
    world_->b2().DestroyJoint(joint_);
    // Cleared before the world is told, so that it sees this component without a joint.
    joint_ = nullptr;
    world_->NoteJointWaiting(*this);
  }
  joint_ = nullptr;
}

void Joint2D::OnB2JointLost() {
  // Box2D has already destroyed the joint here; destroying it again would touch freed memory.
  joint_ = nullptr;
  if (world_) world_->NoteJointWaiting(*this);
}

void Joint2D::Remake() {
  DestroyJoint();
  // Marked even when there was no joint to drop, so a setter gives one that could not be made
  // before another try.
  if (world_) world_->MarkJointsPending();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  // Remembers that a body was asked for, so that Rebuild can tell a destroyed one from a joint
  // meant for the world; connected_ is null in both cases.
  hasConnected_ = body != nullptr;
  Remake();
}

void Joint2D::SetAnchor(Vector2 local) {
  anchor_ = local;
  Remake();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
  connectedAnchor_ = anchor;
  autoConnectedAnchor_ = false;
  Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
  autoConnectedAnchor_ = autoConfigure;
  Remake();
}

void Joint2D::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Remake();
}

float Joint2D::RelativeAngleNow() const {
  Rigidbody2D* own = attachedRigidbody();
  Rigidbody2D* other = connected_.get();
  return (other ? other->rotation() : 0.0f) - (own ? own->rotation() : 0.0f);
}

void Joint2D::Rebuild() {
  if (joint_ || !isActiveAndEnabled() || !world_) return;
  Rigidbody2D* own = attachedRigidbody();
  if (!own || !own->b2body()) return;  // waits for its body
  Rigidbody2D* other = connected_.get();
  if (hasConnected_ && !other) return;  // the connected body is gone
  if (other && !other->b2body()) return;
  if (other == own) {
    Log::Warn("joint on \"" + name() + "\" is connected to its own body and does nothing");
    return;
  }
  b2Body* bodyB = other ? other->b2body() : world_->groundBody();
  Vector2 worldAnchor = transform().TransformPoint(anchor_);
  // Overwrites any stored connected anchor: an anchor at world (3, 2) becomes (2, 0) for an
  // unrotated, unscaled body at (1, 2).
  if (autoConnectedAnchor_)
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
  Vector2 worldConnected = other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  JointContext ctx{world_->b2(),
                   own->b2body(),
                   bodyB,
                   own->b2body()->GetLocalPoint(b2bridge::ToB2(worldAnchor)),
                   bodyB->GetLocalPoint(b2bridge::ToB2(worldConnected)),
                   enableCollision_,
                   own,
                   other};
  joint_ = CreateJoint(ctx);
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

Vector2 Joint2D::reactionForce() const {
  if (!joint_) return {};
  return FromB2(joint_->GetReactionForce(1.0f / Time::fixedDeltaTime()), kForce);
}

float Joint2D::reactionTorque() const {
  if (!joint_) return 0.0f;
  return joint_->GetReactionTorque(1.0f / Time::fixedDeltaTime()) / kTorque;
}

bool Joint2D::ShouldBreak(float invDt) const {
  if (!joint_ || (!std::isfinite(breakForce) && !std::isfinite(breakTorque))) return false;
  if (!isActiveAndEnabled()) return false;
  if (std::isfinite(breakForce) && FromB2(joint_->GetReactionForce(invDt), kForce).magnitude() > breakForce)
    return true;
  if (std::isfinite(breakTorque) && std::fabs(joint_->GetReactionTorque(invDt) / kTorque) > breakTorque)
    return true;
  return false;
}

void Joint2D::Break() {
  // The joint stops acting at once, before the component is handed to Destroy.
  DestroyJoint();
  engine::Destroy(this);
}

}  // namespace engine
