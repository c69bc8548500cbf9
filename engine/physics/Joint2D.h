#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
struct JointContext;

/// Base of the joints. A joint sits on an object with a Rigidbody2D and ties that body to
/// `connectedBody`, or to a fixed point of the world when there is none. It exists while the
/// component is enabled and both bodies are in the world; if the connected body is destroyed
/// the joint goes away (it does not fall back to the world) until another body is connected.
/// Anchors: `anchor` in this object's local space; `connectedAnchor` in the connected object's
/// local space (a world point without a connected body). Units: game units, degrees.
class Joint2D : public Component {
 public:
  Joint2D();
  ~Joint2D() override;

  /// The other body, or null for the world.
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  /// Connects to `body` (null: to the world). Rebuilds the joint.
  void SetConnectedBody(Rigidbody2D* body);
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 local);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  /// Sets the connected anchor (turns autoConfigureConnectedAnchor off).
  void SetConnectedAnchor(Vector2 anchor);
  /// True (default): the connected anchor is placed where `anchor` is when the joint is made.
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool autoConfigure);
  /// Whether the two joined bodies collide with each other (default false).
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  /// Force (mass*units/s^2) and torque beyond which the joint breaks: the component is
  /// destroyed after the step. Infinite by default.
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  /// The body this joint sits on.
  Rigidbody2D* attachedRigidbody() const;
  /// Force and torque the joint applied on the connected body in the last step.
  Vector2 reactionForce() const;
  float reactionTorque() const;
  /// True while the joint acts (both bodies present).
  bool isActive() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  bool wantsUpdates() const override { return false; }

  // --- engine-internal ---
  /// Makes the joint if it is missing and can be made (the world's flush calls it).
  void Rebuild();
  /// Box2D destroyed the joint along with one of its bodies.
  void OnB2JointLost();
  bool ShouldBreak(float invDt) const;
  void Break();

 protected:
  /// Makes the Box2D joint; subclasses fill their definition from their settings.
  virtual b2Joint* CreateJoint(const JointContext& ctx) = 0;
  /// Drops the joint so that it is made again with new settings at the next flush.
  void Remake();
  b2Joint* joint() const { return joint_; }
  /// The bodies' rotations when the joint is made: connected minus own, degrees.
  float RelativeAngleNow() const;

 private:
  void DestroyJoint();

  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  // The world's bookkeeping: in its list (enabled), in its waiting list, and the listing order.
  bool listed_ = false;
  bool waiting_ = false;
  uint64_t listSerial_ = 0;
  Ref<Rigidbody2D> connected_;
  bool hasConnected_ = false;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConnectedAnchor_ = true;
  bool enableCollision_ = false;
};

}  // namespace engine
