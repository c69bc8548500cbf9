#include "game/fighter/Stabilizer.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/HingeUtils2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

using engine::ForceMode2D;
using engine::Rigidbody2D;
using engine::Time;
using engine::Vector2;

namespace {
// The rest hold: spring (force per unit away from the spot), damping (per unit/s) and the
// distance after which the spot moves to where the body is.
constexpr float kRestSpring = 400.0f;
constexpr float kRestDamping = 80.0f;
constexpr float kRestSlip = 3.0f;
// Speed, in idle speeds, that counts as a shove and lets go of the spot.
constexpr float kRestShove = 3.0f;

// The projection of a onto b (zero when b is).
Vector2 Project(Vector2 a, Vector2 b) {
  const float bb = Vector2::Dot(b, b);
  return bb < 1e-12f ? Vector2::zero() : b * (Vector2::Dot(a, b) / bb);
}
}  // namespace

Stabilizer::Stabilizer() = default;
Stabilizer::~Stabilizer() = default;

void Stabilizer::Awake() { _spiderController = GetComponent<SpiderController>(); }

void Stabilizer::OnDestroy() {
  if (_groundTrackerRb) engine::Destroy(&_groundTrackerRb->gameObject());
}

void Stabilizer::SetMidAirGravity() {
  if (targetRigidBody) targetRigidBody->SetGravityScale(gravitiyScaleMidAir);
}

void Stabilizer::SetStunned(bool stunned) {
  _stunned = stunned;
  SetMidAirGravity();
}

void Stabilizer::DisableGroundedForTime(float timeout) { _groundedTimeout = Time::time() + timeout; }

Vector2 Stabilizer::GetGroundVelocity() const {
  return _groundTrackerRb ? _groundTrackerRb->velocity() : Vector2::zero();
}

void Stabilizer::AbsorbDeflect(Vector2 force) {
  _stunned = true;
  SetMidAirGravity();
  if (targetRigidBody) targetRigidBody->AddForce(force * 13.0f, ForceMode2D::Impulse);
  CancelInvoke("ClearDeflectStun");
  Invoke("ClearDeflectStun", 0.25f, [this] { _stunned = false; });
}

// ------------------------------------------------------------------ physics step

void Stabilizer::FixedUpdate() {
  if (!targetRigidBody) return;
  Rigidbody2D& rb = *targetRigidBody;
  SpiderController* controller = _spiderController.get();
  if (controller && controller->IsDead()) {
    // A dead body is pressed to the ground.
    rb.AddForce(Vector2(0.0f, -1.0f) * Time::fixedDeltaTime() * 200000.0f);
    return;
  }
  if ((controller && controller->freeze) || _stunned) return;

  GroundCheck(rb, groundedCheckRadius, worldLayers);
  if (Time::time() < _groundedTimeout) grounded = false;
  FixRotation(rb, closestGroundDirection, rotationForce);
  TrackGround();
  if (grounded) {
    LimitGroundVelocity();
    rb.SetGravityScale(gravityScaleOnGround);
    StickToGround(rb, closestGroundDirection, targetHeight, heightOffsetTolerance, drownForce);
  }
  stopped = velocityRelativeToGround.magnitude() < maxIdleVelocity;
  if (grounded) {
    // Once stopped it is held to its spot: a twitch does not let go, a shove (well above the
    // idle speed) does, and the brake stops it where the shove ends.
    if (velocityRelativeToGround.magnitude() > maxIdleVelocity * kRestShove) restHeld_ = false;
    if (stopping && (stopped || restHeld_))
      HoldAtRest(rb);
    else
      restHeld_ = false;
    if (stopping && !stopped && !restHeld_)
      rb.AddForce(-velocityRelativeToGround.normalized() * idleStabilizeForce);
    return;
  }
  restHeld_ = false;
  LimitAirVelocity();
  rb.SetGravityScale(gravitiyScaleMidAir);
}

void Stabilizer::HoldAtRest(Rigidbody2D& rb) {
  Rigidbody2D* ground = _groundRigidBody.get();
  // On a moving piece the fighter rides along; only fixed ground holds it to a spot.
  if (ground && ground->bodyType() != engine::RigidbodyType2D::Static) {
    restHeld_ = false;
    return;
  }
  const Vector2 p = rb.position();
  // A shove that carried it further than this starts a new rest where it ends.
  if (!restHeld_ || Vector2::Distance(p, restAnchor_) > kRestSlip) {
    restAnchor_ = p;
    restHeld_ = true;
  }
  Vector2 f = (restAnchor_ - p) * kRestSpring - velocityRelativeToGround * kRestDamping;
  if (f.magnitude() > idleStabilizeForce) f = f.normalized() * idleStabilizeForce;
  rb.AddForce(f);
}

void Stabilizer::GroundCheck(Rigidbody2D& rb, float radius, engine::LayerMask worldLm) {
  const Vector2 p = rb.position();
  const std::vector<engine::Collider2D*>& results = GroundNear(p, radius, worldLm);
  const int count = static_cast<int>(results.size());
  engine::Collider2D* closest = nullptr;
  Vector2 closestPoint;
  float closestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    engine::Collider2D* c = results[i];
    if (!c || c->isTrigger()) continue;
    const Vector2 cp = c->ClosestPoint(p);
    const float d = Vector2::Distance(cp, p);
    if (d < closestDistance) {
      closestDistance = d;
      closest = c;
      closestPoint = cp;
    }
  }
  if (!closest) {
    grounded = false;  // the ground direction keeps its old value
    return;
  }
  // A centre inside the ground gives no direction; keep the last one then.
  if (closestDistance > 1e-5f) closestGroundDirection = (closestPoint - p).normalized();
  if (closest != _lastClosestGroundCollider.get()) {
    _lastClosestGroundCollider = closest;
    _groundRigidBody = closest->attachedRigidbody();
  }
  _heightFromGround = closestDistance;
  grounded = _heightFromGround <= targetHeight + heightOffsetTolerance;
}

const std::vector<engine::Collider2D*>& Stabilizer::GroundNear(Vector2 p, float radius,
                                                               engine::LayerMask mask) {
  const bool fresh = Time::inFixedTimeStep() && groundSeenTime_ == Time::fixedTime() && groundSeenAt_ == p &&
                     groundSeenRadius_ == radius && groundSeenMask_.value == mask.value;
  if (fresh) return groundSeen_;
  // At most kGroundCheckCapacity colliders are seen.
  std::array<engine::Collider2D*, kGroundCheckCapacity> results{};
  const int count =
      engine::Physics2D::OverlapCircle(p, radius, std::span<engine::Collider2D*>(results), mask);
  groundSeen_.assign(results.begin(), results.begin() + count);
  groundSeenAt_ = p;
  groundSeenTime_ = Time::inFixedTimeStep() ? Time::fixedTime() : -1.0f;
  groundSeenRadius_ = radius;
  groundSeenMask_ = mask;
  return groundSeen_;
}

bool Stabilizer::ChecksGroundThisStep() const {
  const SpiderController* controller = _spiderController.get();
  return isActiveAndEnabled() && targetRigidBody && !_stunned &&
         !(controller && (controller->IsDead() || controller->freeze));
}

bool Stabilizer::CentreInsideFromGroundCheck(Vector2 point, engine::LayerMask mask, float upReach,
                                             bool& inside) {
  if (!Time::inFixedTimeStep() || !ChecksGroundThisStep() || (mask & ~worldLayers).value != 0 ||
      !engine::Physics2D::queriesStartInColliders())
    return false;
  const Vector2 centre = targetRigidBody->position();
  // The check sees a circle round the body's centre; the point and its reach must lie well inside.
  if (Vector2::Distance(point, centre) + upReach > groundedCheckRadius * 0.5f) return false;
  const std::vector<engine::Collider2D*>& seen = GroundNear(centre, groundedCheckRadius, worldLayers);
  if (static_cast<int>(seen.size()) >= kGroundCheckCapacity) return false;  // it may have missed some
  inside = false;
  const Vector2 above = point + Vector2::up() * upReach;
  for (engine::Collider2D* c : seen)
    if (c && c->enabled() && mask.Contains(c->gameObject().layer()) &&
        (c->OverlapPoint(point) || c->OverlapPoint(above))) {
      inside = true;
      break;
    }
  return true;
}

void Stabilizer::FixRotation(Rigidbody2D& rb, Vector2 direction, float force) {
  Vector2 dir = direction.normalized();
  const Vector2 v = rb.velocity();
  // Moving leans the body toward its motion.
  if (v.magnitude() > maxIdleVelocity) dir = (dir + v.normalized() / 3.0f).normalized();
  if (lookDirection != Vector2::zero() && !grounded) dir = lookDirection;
  // The body's up axis (local +x) is to point away from dir.
  const float target = std::atan2(-dir.y, -dir.x) * engine::Rad2Deg;
  const float current = rb.rotation();
  // Neither angle is normalised: a target below 0 (ground above the centre line, as on a
  // ceiling) or a wound-up body rotation gives an offset of 0.
  currentRotationOffset = HingeUtils2D::GetClosestRotation(current, target);
  rb.MoveRotation(engine::Mathf::LerpAngle(current, target, Time::fixedDeltaTime() * force));
}

void Stabilizer::TrackGround() {
  if (!_groundTrackerRb && !groundTracker.empty()) {
    engine::GameObject* t =
        scene().Instantiate(groundTracker, transform().position(), transform().rotation());
    if (t) _groundTrackerRb = t->GetComponent<Rigidbody2D>();
    if (!_groundTrackerRb) {
      engine::Log::Error("ground tracker template \"" + groundTracker +
                         "\" has no rigid body; moving grounds are not followed");
      groundTracker.clear();
    }
  }
  if (!grounded || !targetRigidBody) return;
  Rigidbody2D* ground = _groundRigidBody.get();
  if (!ground || ground->bodyType() == engine::RigidbodyType2D::Static) {
    velocityRelativeToGround = targetRigidBody->velocity();
    if (_groundTrackerRb) _groundTrackerRb->gameObject().SetActive(false);
    return;
  }
  if (!_groundTrackerRb) {
    velocityRelativeToGround =
        targetRigidBody->velocity() - ground->GetPointVelocity(targetRigidBody->position());
    return;
  }
  engine::GameObject& tracker = _groundTrackerRb->gameObject();
  tracker.SetActive(true);
  if (tracker.transform().parent() != &ground->transform())
    tracker.transform().SetParent(&ground->transform(), true);
  // Re-anchored under the body each step, so the tracker moves as the ground does right here.
  auto* joint = tracker.GetComponent<engine::FixedJoint2D>();
  if (joint) joint->SetConnectedBody(nullptr);
  tracker.transform().SetPosition(targetRigidBody->position());
  _groundTrackerRb->SetVelocity(ground->GetPointVelocity(targetRigidBody->position()));
  if (joint) joint->SetConnectedBody(ground);
  velocityRelativeToGround = targetRigidBody->velocity() - _groundTrackerRb->velocity();
}

void Stabilizer::LimitGroundVelocity() {
  if (velocityRelativeToGround.magnitude() <= groundMaxVelocity) return;
  Rigidbody2D& rb = *targetRigidBody;
  const Vector2 p = Project(GetGroundVelocity(), velocityRelativeToGround);
  const Vector2 v = rb.velocity();
  Vector2 target = v.normalized() * (groundMaxVelocity - p.magnitude());
  // The ground moves the body's way: allow its speed on top.
  if ((v + p).magnitude() > (v - p).magnitude())
    target = v.normalized() * (groundMaxVelocity + p.magnitude());
  rb.SetVelocity(Vector2::Lerp(v, target, 0.5f));
}

void Stabilizer::LimitAirVelocity() {
  Rigidbody2D& rb = *targetRigidBody;
  const Vector2 v = rb.velocity();
  if (v.magnitude() > airMaxVelocity) rb.SetVelocity(Vector2::Lerp(v, v.normalized() * airMaxVelocity, 0.5f));
}

void Stabilizer::StickToGround(Rigidbody2D& rb, Vector2 downDir, float height, float maxOffset,
                               float downForce) {
  if (!grounded) {
    rb.AddForce(downDir * downForce);
    return;
  }
  const float e = height - _heightFromGround;
  // Only pulls down, harder the higher the body floats; nothing pushes it up.
  if (e < -0.1f && maxOffset != 0.0f) rb.AddForce(-downDir * e * downForce / maxOffset);
}

}  // namespace game
