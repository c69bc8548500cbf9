/*
 * Turns Box2D's contacts between fixtures into Enter, Stay and Exit hooks for pairs of colliders.
 * Begin and end callbacks fill queue_; Dispatch swaps it into processing_, ApplyRecords folds the
 * records into pairs_ and writes deliveries_, and DeliverAll runs the hooks for both sides. After
 * a step, contact points are also read from the world and Stays are added. pairIndex_ maps a
 * pair's key to its slot in pairs_, so the two must change together. A collider has to pass
 * through Forget before it is freed, because all these lists hold raw pointers.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
Collider2D* ColliderOf(const b2Fixture* f) { return b2bridge::UserOf<Collider2D>(f); }

// Box2D settles contacts only between bodies that can move; "awake" means something may change.
bool Awake(const Collider2D* c) {
  const b2Body* body = c->b2body();
  return body && body->IsAwake() && body->GetType() != b2_staticBody;
}
// How many rounds of follow-up Exit hooks (colliders disabled by hooks) run in one dispatch;
// the rest wait for the next one, so that hooks that keep toggling cannot loop forever.
constexpr int kMaxRounds = 4;
}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) { Note(contact, true); }
void ContactTracker::EndContact(b2Contact* contact) { Note(contact, false); }

void ContactTracker::Note(b2Contact* contact, bool begin) {
  const b2Fixture* fa = contact->GetFixtureA();
  const b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  Vector2 rel;
  // Read now because solving the contact will change the velocities. An end record needs none: its
  // Exit reuses the velocity stored with the pair.
  if (begin) rel = b2bridge::FromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
  queue_.push_back({a, b, begin, rel});
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Box2D's filter bits hold 16 categories; the 32 layers are matched here instead.
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  // A fixture without a collider still collides, but Note drops its events, so it gets no hooks.
  if (!ca || !cb) return true;
  if (PhysicsSettings::Current().GetIgnoreLayerCollision(ca->layer(), cb->layer())) return false;
  return ignored_.empty() || !ignored_.count(Key(ca->id(), cb->id()));
}

void ContactTracker::SetIgnored(uint32_t a, uint32_t b, bool ignore) {
  if (ignore)
    ignored_.insert(Key(a, b));
  else
    ignored_.erase(Key(a, b));
}

bool ContactTracker::IsIgnored(uint32_t a, uint32_t b) const { return ignored_.count(Key(a, b)) > 0; }

// Entries in the three lists are nulled, not erased, since a hook may call this while DeliverAll
// is walking deliveries_. The pairs go without an Exit being queued.
void ContactTracker::Forget(const Collider2D& c) {
  for (auto* list : {&queue_, &processing_})
    for (Pending& p : *list)
      if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
  for (Delivery& d : deliveries_)
    if (d.a == &c || d.b == &c) d.a = d.b = nullptr;
  // Runs backwards because RemovePair moves the last pair into the freed slot; that pair has
  // already been checked.
  for (size_t i = pairs_.size(); i-- > 0;)
    if (pairs_[i].a == &c || pairs_[i].b == &c) RemovePair(i);
  uint64_t id = c.id();
  // A key holds the lower id in its upper 32 bits and the higher id in its lower 32, so either
  // half may match.
  std::erase_if(ignored_, [id](uint64_t key) { return (key >> 32) == id || (key & 0xFFFFFFFFu) == id; });
}

void ContactTracker::RemovePair(size_t index) {
  pairIndex_.erase(pairs_[index].key);
  // For the last pair there is nothing to move, and the index write below would put its erased key
  // back.
  if (index + 1 != pairs_.size()) {
    std::swap(pairs_[index], pairs_.back());
    pairIndex_[pairs_[index].key] = index;
  }
  pairs_.pop_back();
}

void ContactTracker::Dispatch(b2World& world, bool afterStep) {
  if (delivering_) return;  // hooks do not re-enter; what they cause is picked up below
  delivering_ = true;
  for (int round = 0; round < kMaxRounds; ++round) {
    bool stays = afterStep && round == 0;
    if (queue_.empty() && !stays) break;
    ++pass_;
    processing_.clear();
    // Leaves queue_ empty, so events caused by hooks collect there for the next round while this
    // batch is worked through.
    processing_.swap(queue_);
    deliveries_.clear();
    pointPool_.clear();
    ApplyRecords();
    // Must follow ApplyRecords, so that new pairs exist to receive points, and precede the two
    // calls that copy those points. Later rounds skip this, so their Enters carry no points.
    if (stays) {
      GatherPoints(world);
      FillEnterPoints();
      AddStays();
    }
    DeliverAll();
  }
  delivering_ = false;
}

void ContactTracker::ApplyRecords() {
  for (const Pending& p : processing_) {
    if (!p.a || !p.b) continue;
    // Box2D may report the fixtures in either order, while a pair keeps the lower id as a. For ids
    // 7 and 3, a becomes 3, b becomes 7 and the relative velocity changes sign.
    bool flip = p.a->id() > p.b->id();
    Collider2D* a = flip ? p.b : p.a;
    Collider2D* b = flip ? p.a : p.b;
    uint64_t key = Key(a->id(), b->id());
    auto it = pairIndex_.find(key);
    if (p.begin) {
      if (it != pairIndex_.end()) {
        // Two colliders can touch through several Box2D contacts. With two of them the count goes
        // 1, 2, 1, 0: one Enter at the first begin, one Exit at the last end.
        pairs_[it->second].touching++;
        continue;
      }
      bool trigger = a->isTrigger() || b->isTrigger();
      Vector2 rel = flip ? -p.relativeVelocity : p.relativeVelocity;
      pairIndex_[key] = pairs_.size();
      pairs_.push_back({a, b, key, 1, trigger, rel, {}, pass_});
      deliveries_.push_back({Kind::Enter, trigger, key, a, b, rel, 0, 0});
    } else {
      if (it == pairIndex_.end()) continue;
      Pair& pair = pairs_[it->second];
      if (--pair.touching > 0) continue;
      deliveries_.push_back({Kind::Exit, pair.trigger, key, a, b, pair.relativeVelocity, 0, 0});
      // Comes last because `pair` refers into pairs_, which this call rearranges.
      RemovePair(it->second);
    }
  }
  processing_.clear();
}

void ContactTracker::GatherPoints(b2World& world) {
  for (Pair& p : pairs_) p.points.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    // The world's list also holds contacts whose bounding boxes merely overlap.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    const b2Fixture* fa = c->GetFixtureA();
    const b2Fixture* fb = c->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) continue;
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) continue;
    auto it = pairIndex_.find(Key(a->id(), b->id()));
    if (it == pairIndex_.end()) continue;
    Pair& pair = pairs_[it->second];
    // Box2D's normal runs from fixture A to fixture B; this turns it to run from the pair's a to
    // its b.
    float sign = pair.a == a ? 1.0f : -1.0f;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const b2Manifold* m = c->GetManifold();
    Vector2 normal = Vector2(wm.normal.x, wm.normal.y) * sign;
    // Back to game units: a separation of -0.01 m becomes -0.1 units, and an impulse of 0.5 in
    // Box2D's units becomes 500, as kForce is 0.001.
    for (int i = 0; i < m->pointCount; ++i)
      pair.points.push_back({b2bridge::FromB2(wm.points[i]), normal, wm.separations[i] / b2bridge::kLength,
                             m->points[i].normalImpulse / b2bridge::kForce});
  }
}

void ContactTracker::FillEnterPoints() {
  for (Delivery& d : deliveries_) {
    if (d.kind != Kind::Enter || d.trigger) continue;
    auto it = pairIndex_.find(d.key);
    if (it == pairIndex_.end()) continue;
    const Pair& pair = pairs_[it->second];
    // Points are copied into the pool, so a delivery keeps them even if a hook leads to its pair
    // being removed.
    d.firstPoint = pointPool_.size();
    d.pointCount = pair.points.size();
    pointPool_.insert(pointPool_.end(), pair.points.begin(), pair.points.end());
  }
}

void ContactTracker::AddStays() {
  for (const Pair& p : pairs_) {
    // A pair that entered in this pass already has its Enter, so its first Stay comes after a
    // later step.
    if (p.enteredPass == pass_) continue;
    if (!Awake(p.a) && !Awake(p.b)) continue;
    // Measured afresh after the step as b minus a; a collider without a body contributes nothing.
    Vector2 rel;
    Rigidbody2D* ra = p.a->attachedRigidbody();
    Rigidbody2D* rb = p.b->attachedRigidbody();
    if (rb) rel += rb->velocity();
    if (ra) rel -= ra->velocity();
    deliveries_.push_back({Kind::Stay, p.trigger, p.key, p.a, p.b, rel, pointPool_.size(), p.points.size()});
    pointPool_.insert(pointPool_.end(), p.points.begin(), p.points.end());
  }
}

void ContactTracker::DeliverAll() {
  // Indexes, not iterators: Forget() may clear entries while hooks run, never resize.
  for (size_t i = 0; i < deliveries_.size(); ++i) {
    DeliverSide(deliveries_[i], true);
    // If a hook on the first side led to Forget for either collider, the pointers are null by now
    // and this side is skipped.
    DeliverSide(deliveries_[i], false);
  }
  deliveries_.clear();
}

void ContactTracker::DeliverSide(const Delivery& d, bool sideA) {
  Collider2D* self = sideA ? d.a : d.b;
  Collider2D* other = sideA ? d.b : d.a;
  if (!self || !other) return;
  GameObject& selfObject = self->gameObject();
  Rigidbody2D* selfBody = self->attachedRigidbody();
  // Only components whose class has its own of this hook are called: the rest would run
  // Component's empty one (most components of a fighter's limbs have no contact hooks).
  static constexpr uint16_t kHook[2][3] = {
      {Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit},
      {Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit}};
  // The columns follow the order of Kind: a trigger's Exit reads row 1, column 2, which is
  // kTriggerExit. Reordering either one would call the wrong hooks.
  const uint16_t hook = kHook[d.trigger ? 1 : 0][static_cast<int>(d.kind)];
  // Collected first (hooks may add components); each is checked again right before its call.
  recipients_.clear();
  auto gather = [&](const GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components())
      if (c->HasHook(hook) && c->enabled()) recipients_.push_back(c.get());
  };
  gather(selfObject);
  // The body's object may be a parent of the collider's; the comparison keeps components from
  // being called twice when they are the same object.
  if (selfBody && &selfBody->gameObject() != &selfObject) gather(selfBody->gameObject());
  if (recipients_.empty()) return;

  if (d.trigger) {
    for (Component* c : recipients_) {
      // An earlier recipient's hook may have disabled this one.
      if (!c->isActiveAndEnabled()) continue;
      if (d.kind == Kind::Enter)
        c->OnTriggerEnter(*other);
      else if (d.kind == Kind::Stay)
        c->OnTriggerStay(*other);
      else
        c->OnTriggerExit(*other);
    }
    return;
  }
  // One shared object is refilled for each delivery, so what a hook reads through the reference is
  // overwritten by the next one.
  Collision2D& col = collision_;
  col.collider = other;
  col.otherCollider = self;
  col.rigidbody = other->attachedRigidbody();
  col.otherRigidbody = selfBody;
  col.gameObject = &other->gameObject();
  // Always the other collider's velocity minus self's: stored as b minus a, it fits side a and is
  // negated for side b.
  col.relativeVelocity = sideA ? d.relativeVelocity : -d.relativeVelocity;
  col.enabled = d.kind != Kind::Exit;
  col.contacts.clear();
  float sign = sideA ? -1.0f : 1.0f;  // stored normals run from a to b; report them toward self
  for (size_t i = 0; i < d.pointCount; ++i) {
    ContactPoint2D p = pointPool_[d.firstPoint + i];
    p.normal = p.normal * sign;
    col.contacts.push_back(p);
  }
  for (Component* c : recipients_) {
    if (!c->isActiveAndEnabled()) continue;
    if (d.kind == Kind::Enter)
      c->OnCollisionEnter(col);
    else if (d.kind == Kind::Stay)
      c->OnCollisionStay(col);
    else
      c->OnCollisionExit(col);
  }
}

}  // namespace engine
