#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/ContactTracker.h"

namespace engine {
namespace {
// Every live world in creation order; the active one is the stepping one or the last made.
std::vector<PhysicsWorld*>& Worlds() {
  static std::vector<PhysicsWorld*> worlds;
  return worlds;
}
PhysicsWorld*& ActiveSlot() {
  static PhysicsWorld* active = nullptr;
  return active;
}
}  // namespace

/// Box2D tells us when it destroys joints along with a body.
class PhysicsWorld::Listener : public b2DestructionListener {
 public:
  explicit Listener(PhysicsWorld& w) : world_(w) {}
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->OnB2JointLost();
    world_.MarkJointsPending();
  }
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
  PhysicsSettings::EnsureLoaded();
  const PhysicsSettings& s = PhysicsSettings::Current();
  world_ = std::make_unique<b2World>(b2bridge::ToB2(s.gravity));
  contacts_ = std::make_unique<ContactTracker>();
  listener_ = std::make_unique<Listener>(*this);
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetDestructionListener(listener_.get());
  velocityIterations = s.velocityIterations;
  positionIterations = s.positionIterations;
  queriesHitTriggers = s.queriesHitTriggers;
  queriesStartInColliders = s.queriesStartInColliders;
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  Worlds().push_back(this);
  ActiveSlot() = this;
}

PhysicsWorld::~PhysicsWorld() {
  std::erase(Worlds(), this);
  if (ActiveSlot() == this) ActiveSlot() = Worlds().empty() ? nullptr : Worlds().back();
  // Components are gone before systems (the scene clears its objects first); anything left
  // only loses its pointers here.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

PhysicsWorld* PhysicsWorld::Active() { return ActiveSlot(); }
const std::vector<PhysicsWorld*>& PhysicsWorld::All() { return Worlds(); }
void PhysicsWorld::MakeActive() { ActiveSlot() = this; }

Vector2 PhysicsWorld::gravity() const { return b2bridge::FromB2(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 g) {
  world_->SetGravity(b2bridge::ToB2(g));
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

bool PhysicsWorld::allowSleeping() const { return world_->GetAllowSleeping(); }
void PhysicsWorld::SetAllowSleeping(bool allow) { world_->SetAllowSleeping(allow); }

void PhysicsWorld::FixedStep(float dt) {
  // The stepping world is the active one, and stays so until another steps or is activated.
  ActiveSlot() = this;
  Step(dt);
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  Flush();
  ApplyMoves(dt);
  RemoveNonFiniteBodies();
  world_->Step(dt, velocityIterations, positionIterations);
  ++stepCount_;
  RemoveNonFiniteBodies();
  EndMoves();
  SyncTransforms();
  CheckJointBreaks(dt);
  contacts_->Dispatch(*world_, true);
}

namespace {
// True when all six are finite: a NaN or an infinity times zero is NaN, which the sum carries and
// which compares unequal to zero; finite values times zero are zero. One test instead of six.
bool AllFinite(b2Vec2 p, b2Vec2 v, float angle, float spin) {
  return p.x * 0.0f + p.y * 0.0f + v.x * 0.0f + v.y * 0.0f + angle * 0.0f + spin * 0.0f == 0.0f;
}
}  // namespace

// A body whose state is not finite would trip Box2D's assertions (or spread NaN through every
// contact); it leaves the world at once and its object goes at the end of the frame.
void PhysicsWorld::RemoveNonFiniteBodies() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    if (AllFinite(b->GetPosition(), b->GetLinearVelocity(), b->GetAngle(), b->GetAngularVelocity())) continue;
    b->SetEnabled(false);
    ++nonFiniteRemoved_;
    auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
    const std::string name = rb ? rb->gameObject().name : std::string("a body");
    Log::Error("physics: \"" + name + "\" left the world: its position or speed stopped being finite");
    if (rb) scene_.Destroy(&rb->gameObject());
  }
}

void PhysicsWorld::LateUpdate() {
  if (contacts_->hasPending()) contacts_->Dispatch(*world_, false);
}

// ---------------------------------------------------------------- bookkeeping

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  bodies_.push_back(&body);
  bodiesSorted_ = false;
  jointsPending_ = true;  // joints waiting for this body can be made now
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  std::erase(bodies_, &body);
  std::erase(movers_, &body);
}

void PhysicsWorld::MarkDirty(Collider2D& c) {
  if (c.dirty) return;
  c.dirty = true;
  dirty_.push_back(&c);
}

void PhysicsWorld::RemoveDirty(Collider2D& c) {
  // Also when not marked: a flush clears the marks of the batch it works on before rebuilding
  // them, and a collider destroyed meanwhile must still leave that batch.
  c.dirty = false;
  std::erase(dirty_, &c);
  std::replace(flushing_.begin(), flushing_.end(), &c, static_cast<Collider2D*>(nullptr));
}

void PhysicsWorld::AddJoint(Joint2D& j) {
  j.listSerial_ = ++lastJointSerial_;
  j.listed_ = true;
  joints_.push_back(&j);
  NoteJointWaiting(j);
  jointsPending_ = true;
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
  std::erase(joints_, &j);
  j.listed_ = false;
  if (j.waiting_) {
    j.waiting_ = false;
    std::erase(waitingJoints_, &j);
  }
}

void PhysicsWorld::NoteJointWaiting(Joint2D& j) {
  if (!j.listed_ || j.waiting_) return;
  j.waiting_ = true;
  waitingJoints_.push_back(&j);
}

void PhysicsWorld::RetryWaitingJoints() {
  // Made in the order the joints were listed, as a pass over every joint would: the order of
  // Box2D's joint list is the order its solver works in.
  std::sort(waitingJoints_.begin(), waitingJoints_.end(),
            [](const Joint2D* a, const Joint2D* b) { return a->listSerial_ < b->listSerial_; });
  for (size_t i = 0; i < waitingJoints_.size(); ++i) waitingJoints_[i]->Rebuild();
  std::erase_if(waitingJoints_, [](Joint2D* j) {
    if (!j->joint_) return false;
    j->waiting_ = false;
    return true;
  });
}

void PhysicsWorld::AddMover(Rigidbody2D& body) {
  if (std::find(movers_.begin(), movers_.end(), &body) == movers_.end()) movers_.push_back(&body);
}

void PhysicsWorld::ForgetCollider(Collider2D& c) {
  RemoveDirty(c);
  contacts_->Forget(c);
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  Flush();
  if (&a == &b || a.id() == 0 || b.id() == 0) return;
  contacts_->SetIgnored(a.id(), b.id(), ignore);
  // Refilter drops live contacts of the pair at the next step (Exit follows) or lets a new one
  // be found.
  for (b2Fixture* f : a.fixtures()) f->Refilter();
  for (b2Fixture* f : b.fixtures()) f->Refilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  return contacts_->IsIgnored(a.id(), b.id());
}

void PhysicsWorld::RefreshLayerFilters() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::Flush() {
  if (flushingNow_) return;
  flushingNow_ = true;
  // A rebuild may mark others (a body appearing re-homes colliders below it): loop until calm.
  while (!dirty_.empty()) {
    flushing_.clear();
    flushing_.swap(dirty_);
    for (Collider2D* c : flushing_)
      if (c) c->dirty = false;
    for (size_t i = 0; i < flushing_.size(); ++i)
      if (Collider2D* c = flushing_[i]) c->Rebuild();
  }
  flushing_.clear();
  if (jointsPending_) {
    jointsPending_ = false;
    RetryWaitingJoints();
  }
  flushingNow_ = false;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::ApplyMoves(float dt) {
  for (Rigidbody2D* rb : movers_) {
    b2Body* b = rb->b2body();
    Rigidbody2D::Move& m = rb->pendingMove();
    if (!b) continue;
    m.savedVelocity = b2bridge::FromB2(b->GetLinearVelocity());
    m.savedAngular = b->GetAngularVelocity();
    // Box2D adds gravity and then damps before it moves the body; the velocity given here is
    // chosen so that the body lands on the target all the same.
    bool dynamic = b->GetType() == b2_dynamicBody;
    if (m.position) {
      b2Vec2 v = b2bridge::ToB2((m.target - rb->position()) / dt);
      if (dynamic)
        v = (1.0f + dt * b->GetLinearDamping()) * v - dt * b->GetGravityScale() * world_->GetGravity();
      b->SetLinearVelocity(v);
    }
    if (m.rotation) {
      float delta = Mathf::DeltaAngle(b->GetAngle() * Rad2Deg, m.targetDegrees);
      float w = delta * Deg2Rad / dt;
      b->SetAngularVelocity(dynamic ? w * (1.0f + dt * b->GetAngularDamping()) : w);
    }
    b->SetAwake(true);
  }
}

void PhysicsWorld::EndMoves() {
  // The move lasts one step: afterwards the body keeps the velocity it had (gravity and
  // contacts of the step included for dynamic bodies).
  for (Rigidbody2D* rb : movers_) {
    b2Body* b = rb->b2body();
    Rigidbody2D::Move& m = rb->pendingMove();
    if (b) {
      if (m.position) b->SetLinearVelocity(b2bridge::ToB2(m.savedVelocity));
      if (m.rotation) b->SetAngularVelocity(m.savedAngular);
    }
    m.position = m.rotation = false;
  }
  movers_.clear();
}

void PhysicsWorld::SortBodies() {
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth() < b->depth(); });
  bodiesSorted_ = true;
}

void PhysicsWorld::SyncTransforms() {
  if (!bodiesSorted_) SortBodies();
  // Parents before children, so that a child body's local placement is taken against its
  // parent's new pose; a sleeping child under a moved parent is written again to stay put.
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->b2body();
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    if (!b->IsAwake()) {
      Rigidbody2D* parent = rb->depth() > 0 ? rb->parentBody() : nullptr;
      if (!(parent && parent->syncedStep == stepCount_)) continue;
    }
    const b2Transform& xf = b->GetTransform();
#ifndef NDEBUG
    const b2Vec2& v = b->GetLinearVelocity();
    if (!std::isfinite(xf.p.x) || !std::isfinite(xf.p.y) || !std::isfinite(xf.q.s) || !std::isfinite(v.x) ||
        !std::isfinite(v.y) || !std::isfinite(b->GetAngularVelocity())) {
      if (!rb->reportedNonFinite)
        Log::Error("physics: body \"" + rb->gameObject().name +
                   "\" has a position or velocity that is not finite");
      rb->reportedNonFinite = true;
      continue;
    }
#endif
    rb->syncedStep = stepCount_;
    rb->transform().SetWorldPoseSilently(b2bridge::FromB2(xf.p), b->GetAngle() * Rad2Deg);
  }
}

void PhysicsWorld::CheckJointBreaks(float dt) {
  broken_.clear();
  for (Joint2D* j : joints_)
    if ((std::isfinite(j->breakForce) || std::isfinite(j->breakTorque)) && j->ShouldBreak(1.0f / dt))
      broken_.push_back(j);
  for (Joint2D* j : broken_) j->Break();
}

int PhysicsWorld::awakeBodyCount() const {
  int n = 0;
  for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled()) ++n;
  return n;
}

}  // namespace engine
