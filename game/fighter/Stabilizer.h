#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class FixedJoint2D;
}  // namespace engine

namespace game {

class SpiderController;

/// Keeps a fighter's main body standing: every physics step it finds the nearest ground,
/// decides whether the fighter is grounded, turns the body's up axis (its local +x) away from
/// the ground, holds it at a set height, caps its speed on the ground and in the air, brakes it
/// when the drive stops, and follows moving grounds through a small tracker body. Sits on the
/// fighter's root next to `SpiderController`.
class Stabilizer : public engine::Component {
 public:
  Stabilizer();
  ~Stabilizer() override;

  engine::Ref<SpiderController> _spiderController;
  /// The main body that is stabilized.
  engine::Ref<engine::Rigidbody2D> targetRigidBody;
  /// Layers that count as ground.
  engine::LayerMask worldLayers;
  /// Radius of the ground search circle around the main body, units.
  float groundedCheckRadius = 0.0f;
  /// Wanted distance from the body centre to the nearest ground point, units.
  float targetHeight = 0.0f;
  /// Still grounded up to targetHeight + this.
  float heightOffsetTolerance = 1.0f;
  /// Strength of the pull that holds the body down at its height.
  float drownForce = 0.0f;
  /// Speed caps relative to the ground (grounded) and while airborne, units/s.
  float groundMaxVelocity = 0.0f;
  float airMaxVelocity = 0.0f;
  /// Below this ground-relative speed the fighter counts as stopped; above it, motion leans the
  /// body.
  float maxIdleVelocity = 0.0f;
  /// Braking force once the drive input has stopped.
  float idleStabilizeForce = 0.0f;
  /// Output: on the ground this step.
  bool grounded = false;
  /// Input from the controller: the drive input is below 0.5.
  bool stopping = false;
  /// Output: ground-relative speed below maxIdleVelocity.
  bool stopped = false;
  float gravityScaleOnGround = 0.0f;
  float gravitiyScaleMidAir = 1.0f;
  /// Turning rate factor (fraction of the remaining turn per second).
  float rotationForce = 0.0f;
  /// Output: unit vector from the body centre to the nearest ground point; zero at first.
  engine::Vector2 closestGroundDirection;
  /// When non-zero, replaces the ground direction as the turning target while airborne.
  engine::Vector2 lookDirection;
  /// Output: signed angle still to turn, degrees.
  float currentRotationOffset = 0.0f;
  /// Template of the tracker body (a small body with a fixed joint).
  std::string groundTracker;
  /// Output: main-body velocity minus the ground's; updated only while grounded.
  engine::Vector2 velocityRelativeToGround;
  /// Game-time instant before which `grounded` is forced false.
  float _groundedTimeout = 0.0f;

  /// Gravity scale of the main body = the mid-air one (stun start and end).
  void SetMidAirGravity();
  void SetStunned(bool stunned);
  /// Reports not grounded for `timeout` seconds from now.
  void DisableGroundedForTime(float timeout);
  /// Velocity of the tracker body (the ground under the fighter), zero without one.
  engine::Vector2 GetGroundVelocity() const;
  /// A deflect knock: stunned for 0.25 s and pushed by force x 13.
  void AbsorbDeflect(engine::Vector2 force);

  // --- the steps, public for tests ---
  void GroundCheck(engine::Rigidbody2D& rb, float radius, engine::LayerMask worldLm);
  void FixRotation(engine::Rigidbody2D& rb, engine::Vector2 direction, float force);
  void TrackGround();
  void LimitGroundVelocity();
  void LimitAirVelocity();
  void StickToGround(engine::Rigidbody2D& rb, engine::Vector2 downDir, float height, float maxOffset,
                     float downForce);

  bool stunned() const { return _stunned; }
  float heightFromGround() const { return _heightFromGround; }
  engine::Collider2D* lastClosestGroundCollider() const { return _lastClosestGroundCollider.get(); }
  engine::Rigidbody2D* groundRigidBody() const { return _groundRigidBody.get(); }
  engine::Rigidbody2D* groundTrackerBody() const { return _groundTrackerRb.get(); }

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  /// Most colliders the ground check looks at.
  static constexpr int kGroundCheckCapacity = 10;

  /// Answers "is the point inside a collider on `mask`, or under its surface by less than
  /// `upReach`?" from this physics step's ground check (running it now when this step's check
  /// is still to come), so the health system's stuck watch needs no query of its own. Returns
  /// false, leaving `inside`, when the check does not run this step, did not see every
  /// collider near the body, or does not cover `mask`.
  bool CentreInsideFromGroundCheck(engine::Vector2 point, engine::LayerMask mask, float upReach,
                                   bool& inside);

 private:
  /// Keeps a fighter that has come to rest on fixed ground where it stopped: a spring to the
  /// spot it stopped at, with damping, so that it neither creeps down a slope nor drifts.
  void HoldAtRest(engine::Rigidbody2D& rb);
  bool restHeld_ = false;
  engine::Vector2 restAnchor_;
  engine::Ref<engine::Rigidbody2D> _groundTrackerRb;
  engine::Ref<engine::Collider2D> _lastClosestGroundCollider;
  float _heightFromGround = 0.0f;
  engine::Ref<engine::Rigidbody2D> _groundRigidBody;
  bool _stunned = false;
  /// The colliders near `p` on the mask, found once per physics step and position.
  const std::vector<engine::Collider2D*>& GroundNear(engine::Vector2 p, float radius, engine::LayerMask mask);
  /// True when FixedUpdate will run the ground check this step.
  bool ChecksGroundThisStep() const;
  // What this step's ground check saw (kept for the rest of the step only).
  std::vector<engine::Collider2D*> groundSeen_;
  engine::Vector2 groundSeenAt_;
  float groundSeenTime_ = -1.0f, groundSeenRadius_ = 0.0f;
  engine::LayerMask groundSeenMask_;
};

}  // namespace game
