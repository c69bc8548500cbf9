/*
 * Couples a game object to a Box2D body that lives from OnEnable to OnDisable. def_ keeps the
 * settings between bodies: setters write it and then the live body, CreateBody builds the next
 * body from it, and the velocities are copied back when the body goes. Pose flows both ways:
 * OnTransformSet pushes a moved transform into the body, while SetPosition and SetRotation write
 * the body and then the transform. Mass has its own path, ApplyMass, which must run again after
 * Box2D calls that recompute mass from the fixtures.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Box2DBridge.h"

namespace engine {
using namespace b2bridge;

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    default:
      return b2_dynamicBody;
  }
}
// Inertia of a body that has no collider mass: that of a disc of one unit radius.
constexpr float kFallbackRadius = 1.0f;
}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

// ---------------------------------------------------------------- lifecycle

void Rigidbody2D::Awake() { FindParentBody(); }

// The order matters: CreateBody needs world_, and the subtree's colliders are marked last, so that
// the next flush finds this body in place and can attach them to it.
void Rigidbody2D::OnEnable() {
  world_ = &PhysicsWorld::Of(scene());
  FindParentBody();
  CreateBody();
  transform().SetListener(this);
  world_->AddBody(*this);
  MarkSubtreeColliders();
}

void Rigidbody2D::OnDisable() { DestroyBody(); }

void Rigidbody2D::OnDestroy() { DestroyBody(); }

void Rigidbody2D::CreateBody() {
  if (body_) return;
  b2BodyDef bd;
  bd.type = engine::ToB2(def_.type);
  bd.position = b2bridge::ToB2(transform().position());
  bd.angle = transform().rotation() * Deg2Rad;
  bd.linearVelocity = b2bridge::ToB2(def_.velocity);
  bd.angularVelocity = def_.angularVelocity * Deg2Rad;
  bd.linearDamping = def_.drag;
  bd.angularDamping = def_.angularDrag;
  bd.fixedRotation = def_.freezeRotation;
  bd.bullet = def_.continuous;
  bd.gravityScale = def_.gravityScale;
  bd.enabled = def_.simulated;
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->b2().CreateBody(&bd);
  lastScale_ = transform().lossyScale();
  // No fixture exists yet, so a dynamic body starts with the set mass or, under auto mass, with
  // one mass unit.
  ApplyMass();
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // Saved so that a body enabled again carries on with the speed it had.
  def_.velocity = FromB2(body_->GetLinearVelocity());
  def_.angularVelocity = body_->GetAngularVelocity() * Rad2Deg;
  // The colliders leave first (their Exit hooks are recorded) and look for a new home at the
  // next flush: a body further up, or none.
  std::vector<Collider2D*> leaving;
  // Swapped out so that the loop is not disturbed if a collider detaches itself while its fixtures
  // go.
  leaving.swap(attached_);
  for (Collider2D* c : leaving) {
    c->RemoveFixtures(true);
    world_->MarkDirty(*c);
  }
  world_->b2().DestroyBody(body_);  // joints on it say goodbye
  body_ = nullptr;
  world_->RemoveBody(*this);
  if (transform().listener() == this) transform().SetListener(nullptr);
  // Drops a pending MovePosition or MoveRotation, so that an old target cannot pull on the next
  // body.
  move_ = {};
}

// depth_ is the number of ancestors: 0 for a root, 2 for a root's grandchild. The search for a
// parent body starts at the parent object, so it cannot find this component itself.
void Rigidbody2D::FindParentBody() {
  depth_ = 0;
  for (const Transform* t = transform().parent(); t; t = t->parent()) ++depth_;
  GameObject* parent = gameObject().parent();
  parentBody_ = parent ? parent->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

void Rigidbody2D::OnParentChanged() {
  FindParentBody();
  if (world_) world_->BodyHierarchyChanged();
}

void Rigidbody2D::MarkSubtreeColliders() {
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) world_->MarkDirty(*c);
}

void Rigidbody2D::OnTransformSet() {
  if (!body_) return;
  body_->SetTransform(b2bridge::ToB2(transform().position()), transform().rotation() * Deg2Rad);
  if (def_.type != RigidbodyType2D::Static) body_->SetAwake(true);
  Vector2 scale = transform().lossyScale();
  // A changed scale needs the fixtures rebuilt, so their colliders are queued for the next flush;
  // a mere move or turn is settled by SetTransform above.
  if (scale != lastScale_) {
    lastScale_ = scale;
    for (Collider2D* c : attached_)
      if (&c->gameObject() == &gameObject()) world_->MarkDirty(*c);
  }
}

void Rigidbody2D::Attach(Collider2D& c) {
  if (std::find(attached_.begin(), attached_.end(), &c) == attached_.end()) attached_.push_back(&c);
}

void Rigidbody2D::Detach(Collider2D& c) { std::erase(attached_, &c); }

// ---------------------------------------------------------------- mass

void Rigidbody2D::ApplyMass() {
  if (!body_ || def_.type != RigidbodyType2D::Dynamic) return;
  // Starts from the fixtures' own mass each time, so that repeated calls do not scale a mass that
  // was already overridden.
  body_->ResetMassData();
  // What the colliders give (Box2D substitutes 1 kg when they give nothing).
  float fixtureMass = 0.0f;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2MassData fm;
    f->GetMassData(&fm);
    fixtureMass += fm.mass;
  }
  bool fromColliders = fixtureMass > 0.0f;
  if (def_.autoMass && fromColliders && !def_.customCenter) return;

  b2MassData md;
  body_->GetMassData(&md);
  float centralI = md.I - md.mass * b2Dot(md.center, md.center);
  // Three cases: auto mass with colliders keeps their mass, auto mass without them takes one unit,
  // and a set mass is used as given but kept above zero.
  float mass = def_.autoMass ? (fromColliders ? md.mass : kMass) : std::max(def_.mass * kMass, 1e-9f);
  if (fromColliders) {
    centralI *= mass / md.mass;
  } else {
    float r = kFallbackRadius * kLength;
    // Half m r squared, the inertia of a disc; there is no fixture inertia to scale in this case.
    centralI = 0.5f * mass * r * r;
  }
  if (def_.customCenter) md.center = b2bridge::ToB2(def_.center);
  md.mass = mass;
  md.I = centralI + mass * b2Dot(md.center, md.center);
  body_->SetMassData(&md);
}

float Rigidbody2D::mass() const {
  // Pending collider changes can alter the mass, so they are applied before it is read.
  if (world_) world_->Flush();
  if (body_ && def_.type == RigidbodyType2D::Dynamic) return body_->GetMass() / kMass;
  return def_.mass;
}

void Rigidbody2D::SetMass(float mass) {
  def_.mass = std::max(mass, 1e-6f);
  def_.autoMass = false;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
  // Leaving auto mass freezes the mass measured now. It is read before the flag changes and
  // ApplyMass puts def_.mass on the body.
  if (!autoMass && def_.autoMass && body_) def_.mass = mass();
  def_.autoMass = autoMass;
  ApplyMass();
}

float Rigidbody2D::inertia() const {
  if (world_) world_->Flush();
  if (!body_) return 0.0f;
  b2MassData md;
  body_->GetMassData(&md);
  return (md.I - md.mass * b2Dot(md.center, md.center)) / kInertia;
}

Vector2 Rigidbody2D::centerOfMass() const {
  if (world_) world_->Flush();
  if (body_) return FromB2(body_->GetLocalCenter());
  return def_.customCenter ? def_.center : Vector2{};
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
  def_.customCenter = true;
  def_.center = local;
  ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  def_.customCenter = false;
  ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
  if (world_) world_->Flush();
  return body_ ? FromB2(body_->GetWorldCenter()) : transform().TransformPoint(centerOfMass());
}

// ---------------------------------------------------------------- state

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  def_.type = type;
  if (!body_) return;
  body_->SetType(engine::ToB2(type));
  // SetType makes Box2D recompute the mass from the fixtures, which would lose a set mass or
  // centre.
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  def_.simulated = simulated;
  if (body_) body_->SetEnabled(simulated);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : def_.velocity; }

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!Finite(v, "velocity")) return;
  def_.velocity = v;
  if (body_) body_->SetLinearVelocity(b2bridge::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * Rad2Deg : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Finite({degreesPerSecond, 0.0f}, "angular velocity")) return;
  def_.angularVelocity = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  return body_ ? FromB2(body_->GetPosition()) : transform().position();
}

void Rigidbody2D::SetPosition(Vector2 p) {
  if (!Finite(p, "position")) return;
  if (!body_) {
    transform().SetPosition(p);
    return;
  }
  body_->SetTransform(b2bridge::ToB2(p), body_->GetAngle());
  body_->SetAwake(def_.type != RigidbodyType2D::Static);
  transform().SetWorldPoseSilently(p, rotation());
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * Rad2Deg : transform().rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
  if (!Finite({degrees, 0.0f}, "rotation")) return;
  if (!body_) {
    transform().SetRotation(degrees);
    return;
  }
  body_->SetTransform(body_->GetPosition(), degrees * Deg2Rad);
  body_->SetAwake(def_.type != RigidbodyType2D::Static);
  transform().SetWorldPoseSilently(position(), degrees);
}

void Rigidbody2D::SetGravityScale(float scale) {
  def_.gravityScale = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    body_->SetAwake(def_.type == RigidbodyType2D::Dynamic);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  def_.drag = std::max(0.0f, drag);
  if (body_) body_->SetLinearDamping(def_.drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  def_.angularDrag = std::max(0.0f, drag);
  if (body_) body_->SetAngularDamping(def_.angularDrag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  def_.freezeRotation = freeze;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  // SetFixedRotation also resets the mass data, so the overrides are put back.
  ApplyMass();
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  def_.continuous = mode == CollisionDetectionMode2D::Continuous;
  if (body_) body_->SetBullet(def_.continuous);
}

// ---------------------------------------------------------------- forces

bool Rigidbody2D::Finite(Vector2 v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
  // A NaN or infinity fed to Box2D ends in an assertion; it is refused, and said once.
  if (!nonFiniteReported_)
    Log::Error("physics: \"" + gameObject().name + "\" was given a non-finite " + what + "; ignored");
  // One flag serves all the checks: once a bad velocity has been logged, a bad force later is
  // refused without a message.
  nonFiniteReported_ = true;
  return false;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // An impulse changes the velocity at once, while a force gathers until the next step. With no
  // body the call is dropped, not stored.
  if (!body_ || !Finite(force, "force")) return;
  b2Vec2 f = b2bridge::ToB2(force, kForce);
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(f, true);
  else
    body_->ApplyForceToCenter(f, true);
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
  // In a body turned by 90 degrees, local (1, 0) becomes world (0, 1).
  AddForce(GetRelativeVector(localForce), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!body_ || !Finite(force, "force") || !Finite(worldPoint, "force point")) return;
  b2Vec2 f = b2bridge::ToB2(force, kForce);
  b2Vec2 p = b2bridge::ToB2(worldPoint);
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(f, p, true);
  else
    body_->ApplyForce(f, p, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || !Finite({torque, 0.0f}, "torque")) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque * kTorque, true);
  else
    body_->ApplyTorque(torque * kTorque, true);
}

void Rigidbody2D::MovePosition(Vector2 p) {
  if (!body_ || def_.type == RigidbodyType2D::Static || !Finite(p, "target position")) return;
  // Only noted here and queued with the world, so a second call before the target is used replaces
  // the first. Position and rotation have separate flags and can both be pending.
  move_.position = true;
  move_.target = p;
  world_->AddMover(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!body_ || def_.type == RigidbodyType2D::Static || !Finite({degrees, 0.0f}, "target rotation")) return;
  move_.rotation = true;
  move_.targetDegrees = degrees;
  world_->AddMover(*this);
}

// ---------------------------------------------------------------- helpers

Vector2 Rigidbody2D::GetPoint(Vector2 world) const {
  // Without a body the transform's position and rotation give the same kind of result; scale plays
  // no part in either case.
  if (!body_) return RotateVector(world - transform().position(), -transform().rotation());
  return FromB2(body_->GetLocalPoint(b2bridge::ToB2(world)));
}

Vector2 Rigidbody2D::GetRelativePoint(Vector2 local) const {
  if (!body_) return transform().position() + RotateVector(local, transform().rotation());
  return FromB2(body_->GetWorldPoint(b2bridge::ToB2(local)));
}

Vector2 Rigidbody2D::GetVector(Vector2 world) const { return RotateVector(world, -rotation()); }
Vector2 Rigidbody2D::GetRelativeVector(Vector2 local) const { return RotateVector(local, rotation()); }

Vector2 Rigidbody2D::GetPointVelocity(Vector2 world) const {
  // Spin is left out here. With a body it counts: at 2 rad/s, a point 3 units to the right of the
  // centre of mass gains 6 units/s upwards.
  if (!body_) return def_.velocity;
  return FromB2(body_->GetLinearVelocityFromWorldPoint(b2bridge::ToB2(world)));
}

bool Rigidbody2D::IsTouching(const Collider2D& other) const {
  if (!body_) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    // Box2D lists a contact as soon as the bounding boxes overlap, so being listed does not yet
    // mean touching.
    if (!c->IsTouching()) continue;
    const b2Fixture* theirs = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    if (UserOf<const Collider2D>(theirs) == &other) return true;
  }
  return false;
}

bool Rigidbody2D::IsTouchingLayers(LayerMask mask) const {
  if (!body_) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    if (!c->IsTouching()) continue;
    // This body may be on either side of the contact, so the fixture that is not its own is
    // picked.
    const b2Fixture* theirs = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
    auto* col = UserOf<const Collider2D>(theirs);
    if (col && mask.Contains(col->layer())) return true;
  }
  return false;
}

void Rigidbody2D::Sleep() {
  // Box2D clears the velocities and gathered forces of a body put to sleep, so this also stops it.
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_ && def_.type != RigidbodyType2D::Static) body_->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

}  // namespace engine
