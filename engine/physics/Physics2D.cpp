#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/CircleOverlap.h"
#include "engine/physics/detail/LayerFixtureIndex.h"

namespace engine {
using namespace b2bridge;

namespace {
// An "infinite" cast is clipped to this length (units): far beyond any arena, still well
// inside float precision for Box2D's tree.
constexpr float kMaxCast = 100000.0f;

struct Filter {
  LayerMask mask;
  bool triggers;
  // The layer and the trigger flag are on the fixture itself; the collider is looked at only
  // for candidates that pass them.
  bool Accepts(const b2Fixture* f) const {
    if (!mask.Contains(LayerOf(f)) || (!triggers && f->IsSensor())) return false;
    const Collider2D* c = UserOf<const Collider2D>(f);
    return c && c->isActiveAndEnabled();
  }
};

Filter FilterFor(const PhysicsWorld& w, LayerMask mask) { return {mask, w.queriesHitTriggers}; }

float CastLength(float distance) {
  if (std::isnan(distance) || distance < 0) return 0.0f;
  return std::min(distance, kMaxCast);
}

RaycastHit2D MakeHit(Collider2D* c, Vector2 point, Vector2 normal, Vector2 centroid, float distance,
                     float length) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = c->attachedRigidbody();
  h.point = point;
  h.normal = normal;
  h.centroid = centroid;
  h.distance = distance;
  h.fraction = length > 0 ? distance / length : 0.0f;
  return h;
}

// One hit per collider (its nearest), nearest first; ties in creation order.
void SortHits(std::vector<RaycastHit2D>& hits) {
  if (hits.size() < 2) return;
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.collider != b.collider) return a.collider->id() < b.collider->id();
    return a.distance < b.distance;
  });
  hits.erase(
      std::unique(hits.begin(), hits.end(),
                  [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.collider == b.collider; }),
      hits.end());
  auto nearer = [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; };
  // A cast meets a few colliders at most: an insertion sort keeps the same (stable) order
  // without the buffer std::stable_sort allocates on every call.
  if (hits.size() > 16) {
    std::stable_sort(hits.begin(), hits.end(), nearer);
    return;
  }
  for (size_t i = 1; i < hits.size(); ++i)
    for (size_t j = i; j > 0 && nearer(hits[j], hits[j - 1]); --j) std::swap(hits[j], hits[j - 1]);
}

void SortColliders(std::vector<Collider2D*>& out) {
  std::sort(out.begin(), out.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->id() < b->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

const b2BroadPhase& BroadPhaseOf(PhysicsWorld& w) { return w.b2().GetContactManager().m_broadPhase; }

/// Collects fixtures whose fat boxes touch an AABB. Walks the broad phase's tree directly (the
/// same walk, in the same order, as b2World::QueryAABB), so the filter runs inline for each
/// candidate instead of through two calls per proxy.
struct BoxQuery {
  const Filter* filter;
  const b2BroadPhase* broadPhase;
  std::vector<b2Fixture*>* found;
  bool QueryCallback(int32 proxyId) {
    b2Fixture* f = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture;
    if (filter->Accepts(f)) found->push_back(f);
    return true;
  }
};

// The fixtures touching `box` that pass the filter. Queries do not nest, so one buffer per
// thread serves them all: a cast (every projectile's, every physics step) allocates nothing
// once the buffer has grown. The result is valid until the next query.
const std::vector<b2Fixture*>& QueryBox(PhysicsWorld& w, b2AABB box, const Filter& filter) {
  thread_local std::vector<b2Fixture*> found;
  found.clear();
  BoxQuery q{&filter, &BroadPhaseOf(w), &found};
  q.broadPhase->Query(&q, box);
  return found;
}

// A piece's box as its proxy was last moved (it holds the shape where it is now), grown by a
// margin so that a shape meeting a query only at the box's edge is not passed over for
// rounding: whatever the box lets through, the exact shape tests decide, as they do for the
// tree's (larger) boxes.
b2AABB PieceBox(const b2Fixture* f, int32 child) {
  b2AABB a = f->GetAABB(child);
  const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
  a.lowerBound -= margin;
  a.upperBound += margin;
  return a;
}

// Whether the line through `from` along `along` passes further than `radius` from all of `box`
// (the broad phase's own test for a ray; with a radius, for a swept circle's centre line).
bool LineClearOf(const b2AABB& box, b2Vec2 from, b2Vec2 along, float radius) {
  const b2Vec2 normal = b2Cross(1.0f, along);
  return b2Abs(b2Dot(normal, from - box.GetCenter())) >
         b2Dot(b2Abs(normal), box.GetExtents() + b2Vec2(radius, radius));
}

// Whether a listed fixture is in the tree now and passes the filter (a switched-off body's
// fixtures are out of the tree, but still on its fixture list).
bool Listed(const b2Fixture* f, const Filter& filter) {
  return f->GetBody()->IsEnabled() && filter.Accepts(f);
}

// The fixtures touching `box` that pass the filter, like QueryBox. When the mask's layers hold
// only a few fixtures (the ground and walls), they are looked at directly instead of walking
// the tree past every limb; a query's results are the same either way once sorted.
const std::vector<b2Fixture*>& Candidates(PhysicsWorld& w, const b2AABB& box, const Filter& filter) {
  const std::vector<b2Fixture*>* few = LayerFixtureIndex::On(w.b2(), filter.mask);
  if (!few) return QueryBox(w, box, filter);
  thread_local std::vector<b2Fixture*> found;
  found.clear();
  for (b2Fixture* f : *few) {
    if (!Listed(f, filter)) continue;
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(PieceBox(f, child), box)) {
        found.push_back(f);
        break;
      }
  }
  return found;
}

// Fixtures that contain the point, found as hits at distance 0.
void StartInside(PhysicsWorld& w, Vector2 origin, Vector2 dir, const Filter& filter, float length,
                 std::vector<RaycastHit2D>& hits) {
  b2Vec2 p = ToB2(origin);
  b2AABB box;
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  const std::vector<b2Fixture*>& candidates = Candidates(w, box, filter);
  for (b2Fixture* f : candidates)
    if (f->TestPoint(p)) hits.push_back(MakeHit(UserOf<Collider2D>(f), origin, -dir, origin, 0.0f, length));
}

// A ray through the broad phase that filters each candidate before the exact shape test: a ray
// against the world's layers crosses fighters' limbs on its way, and testing their shapes only
// to throw the hits away was most of a ray's cost. Every fixture holding the ray's origin is
// met on the way too (its box holds the origin), so the same walk finds what the ray starts
// inside, when asked, without a query of its own.
struct RayQuery {
  const Filter* filter;
  const b2BroadPhase* broadPhase;
  float length;
  Vector2 origin;
  Vector2 dir;
  bool nearestOnly;
  bool startInside;
  std::vector<RaycastHit2D>* hits;
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
    b2Fixture* f = proxy->fixture;
    if (!filter->Accepts(f)) return input.maxFraction;  // not on the asked layers: go on
    return Visit(f, proxy->childIndex, input);
  }
  // The exact tests of one piece; returns the fraction the ray is to be clipped to.
  float Visit(b2Fixture* f, int32 child, const b2RayCastInput& input) {
    if (startInside && f->TestPoint(input.p1))
      hits->push_back(MakeHit(UserOf<Collider2D>(f), origin, -dir, origin, 0.0f, length));
    b2RayCastOutput out;
    if (!f->RayCast(&out, input, child)) return input.maxFraction;
    const Vector2 p = FromB2((1.0f - out.fraction) * input.p1 + out.fraction * input.p2);
    hits->push_back(
        MakeHit(UserOf<Collider2D>(f), p, {out.normal.x, out.normal.y}, p, out.fraction * length, length));
    // Clipped to the nearest hit so far, but never to 0, which would end the walk before the
    // other fixtures holding the origin were met.
    return nearestOnly ? std::max(out.fraction, std::numeric_limits<float>::min()) : input.maxFraction;
  }
};

// The ray against a short list of fixtures, each piece whose box it crosses (the tree's own two
// tests: the boxes overlap, and the ray's line passes through the piece's box) tested exactly.
// Nothing is clipped: every hit is kept and sorting picks the nearest, as it does after the walk.
void RayAlong(const std::vector<b2Fixture*>& few, const b2RayCastInput& input, RayQuery& q) {
  b2AABB segment;
  segment.lowerBound = b2Min(input.p1, input.p2);
  segment.upperBound = b2Max(input.p1, input.p2);
  for (b2Fixture* f : few) {
    if (!Listed(f, *q.filter)) continue;
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      const b2AABB box = PieceBox(f, child);
      if (!b2TestOverlap(box, segment)) continue;
      if (LineClearOf(box, input.p1, input.p2 - input.p1, 0.0f)) continue;
      q.Visit(f, child, input);
    }
  }
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void RayHits(PhysicsWorld& w, Vector2 origin, Vector2 direction, float distance, LayerMask mask,
             bool nearestOnly, std::vector<RaycastHit2D>& hits) {
  w.Flush();
  Vector2 dir = direction.normalized();
  if (dir == Vector2::zero() || !Finite(origin)) return;
  float length = CastLength(distance);
  Filter filter = FilterFor(w, mask);
  // Far from the origin a short ray can round to a single point, which Box2D refuses.
  const b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * length);
  const bool walk = length * kLength > b2_epsilon && (to - from).LengthSquared() > 0.0f && from.IsValid() &&
                    to.IsValid();
  if (!walk) {
    if (w.queriesStartInColliders) StartInside(w, origin, dir, filter, length, hits);
    SortHits(hits);
    return;
  }
  RayQuery q{&filter, &BroadPhaseOf(w), length, origin, dir, nearestOnly, w.queriesStartInColliders, &hits};
  b2RayCastInput input;
  input.p1 = from;
  input.p2 = to;
  input.maxFraction = 1.0f;
  if (const std::vector<b2Fixture*>* few = LayerFixtureIndex::On(w.b2(), mask))
    RayAlong(*few, input, q);
  else
    q.broadPhase->RayCast(&q, input);
  SortHits(hits);
}

void CircleHits(PhysicsWorld& w, Vector2 origin, float radius, Vector2 direction, float distance,
                LayerMask mask, std::vector<RaycastHit2D>& hits) {
  w.Flush();
  if (!Finite(origin)) return;
  Vector2 dir = direction.normalized();
  float length = dir == Vector2::zero() ? 0.0f : CastLength(distance);
  radius = std::max(radius, 0.0f);
  Filter filter = FilterFor(w, mask);

  b2CircleShape circle;
  circle.m_radius = std::max(radius * kLength, b2_linearSlop);
  b2Transform start(ToB2(origin), b2Rot(0.0f));
  b2Vec2 end = ToB2(origin + dir * length);
  b2AABB box;
  box.lowerBound = b2Min(start.p, end) - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = b2Max(start.p, end) + b2Vec2(circle.m_radius, circle.m_radius);
  const std::vector<b2Fixture*>& candidates = Candidates(w, box, filter);

  b2AABB startBox;
  startBox.lowerBound = start.p - b2Vec2(circle.m_radius, circle.m_radius);
  startBox.upperBound = start.p + b2Vec2(circle.m_radius, circle.m_radius);

  for (b2Fixture* f : candidates) {
    Collider2D* c = UserOf<Collider2D>(f);
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      // The boxes first: the exact tests below can only succeed for a piece whose box the
      // circle's box touches (the candidates come from larger boxes).
      const b2AABB piece = PieceBox(f, child);
      if (b2TestOverlap(piece, startBox) && CircleOverlapsPiece(*shape, child, xf, circle, start)) {
        // Already touching where the sweep starts.
        if (w.queriesStartInColliders)
          hits.push_back(MakeHit(c, c->ClosestPoint(origin), -dir, origin, 0.0f, length));
        break;
      }
      if (length <= 0 || !b2TestOverlap(piece, box)) continue;
      // A piece whose box the circle's centre line passes further from than the radius cannot
      // be met on the way.
      if (LineClearOf(piece, start.p, end - start.p, circle.m_radius)) continue;
      b2ShapeCastInput in;
      in.proxyA.Set(shape, child);
      in.proxyB.Set(&circle, 0);
      in.transformA = xf;
      in.transformB = start;
      in.translationB = end - start.p;
      b2ShapeCastOutput out;
      if (!b2ShapeCast(&out, &in)) continue;
      float d = out.lambda * length;
      hits.push_back(
          MakeHit(c, FromB2(out.point), {out.normal.x, out.normal.y}, origin + dir * d, d, length));
    }
  }
  SortHits(hits);
}

template <class Test>
void OverlapColliders(PhysicsWorld& w, b2AABB box, LayerMask mask, Test&& test,
                      std::vector<Collider2D*>& out) {
  w.Flush();
  Filter filter = FilterFor(w, mask);
  const std::vector<b2Fixture*>& candidates = Candidates(w, box, filter);
  for (b2Fixture* f : candidates)
    if (test(f)) out.push_back(UserOf<Collider2D>(f));
  SortColliders(out);
}

bool ShapeOverlaps(const b2Fixture* f, const b2Shape& shape) {
  const b2Shape* s = f->GetShape();
  b2Transform identity;
  identity.SetIdentity();
  for (int32 child = 0; child < s->GetChildCount(); ++child)
    if (b2TestOverlap(s, child, &shape, 0, f->GetBody()->GetTransform(), identity)) return true;
  return false;
}

void CircleOverlaps(PhysicsWorld& w, Vector2 point, float radius, LayerMask mask,
                    std::vector<Collider2D*>& out) {
  b2CircleShape circle;
  circle.m_p = ToB2(point);
  circle.m_radius = std::max(radius, 0.0f) * kLength;
  b2AABB box;
  box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
  box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
  b2Transform identity;
  identity.SetIdentity();
  auto overlaps = [&](const b2Fixture* f) {
    const b2Shape* s = f->GetShape();
    for (int32 child = 0; child < s->GetChildCount(); ++child)
      if (CircleOverlapsPiece(*s, child, f->GetBody()->GetTransform(), circle, identity)) return true;
    return false;
  };
  OverlapColliders(w, box, mask, overlaps, out);
}

void PointOverlaps(PhysicsWorld& w, Vector2 point, LayerMask mask, std::vector<Collider2D*>& out) {
  b2Vec2 p = ToB2(point);
  b2AABB box;
  box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
  OverlapColliders(
      w, box, mask, [&](const b2Fixture* f) { return f->TestPoint(p); }, out);
}

void BoxOverlaps(PhysicsWorld& w, Vector2 point, Vector2 size, float angle, LayerMask mask,
                 std::vector<Collider2D*>& out) {
  b2PolygonShape poly;
  b2Vec2 half(std::max(std::fabs(size.x) * 0.5f * kLength, b2_linearSlop),
              std::max(std::fabs(size.y) * 0.5f * kLength, b2_linearSlop));
  poly.SetAsBox(half.x, half.y, ToB2(point), angle * Deg2Rad);
  b2AABB box;
  b2Transform identity;
  identity.SetIdentity();
  poly.ComputeAABB(&box, identity, 0);
  OverlapColliders(
      w, box, mask, [&](const b2Fixture* f) { return ShapeOverlaps(f, poly); }, out);
}

// Scratch results for the queries that hand back one hit or copy into the caller's buffer
// (queries do not nest): the lasers, projectiles and ground checks of every physics step
// allocate nothing. The world's pending changes are applied first, so nothing they set off
// can run a query while the scratch is in use.
template <class T>
std::vector<T>& Scratch(PhysicsWorld& w) {
  w.Flush();
  thread_local std::vector<T> scratch;
  scratch.clear();
  return scratch;
}

template <class T>
int CopyOut(const std::vector<T>& from, std::span<T> to) {
  size_t n = std::min(from.size(), to.size());
  std::copy_n(from.begin(), n, to.begin());
  return static_cast<int>(n);
}
}  // namespace

LayerMask Physics2D::DefaultRaycastLayers() {
  int ignore = LayerMask::NameToLayer("Ignore Raycast");
  return ignore >= 0 ? ~LayerMask::Of(ignore) : LayerMask::Everything();
}

Vector2 Physics2D::gravity() {
  PhysicsWorld* w = PhysicsWorld::Active();
  return w ? w->gravity() : PhysicsSettings::Current().gravity;
}
void Physics2D::SetGravity(Vector2 g) {
  if (PhysicsWorld* w = PhysicsWorld::Active()) w->SetGravity(g);
}
bool Physics2D::queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::Active();
  return w ? w->queriesHitTriggers : PhysicsSettings::Current().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = PhysicsWorld::Active()) w->queriesHitTriggers = hit;
}
bool Physics2D::queriesStartInColliders() {
  PhysicsWorld* w = PhysicsWorld::Active();
  return w ? w->queriesStartInColliders : PhysicsSettings::Current().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool start) {
  if (PhysicsWorld* w = PhysicsWorld::Active()) w->queriesStartInColliders = start;
}

// ---------------------------------------------------------------- rays

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return {};
  std::vector<RaycastHit2D>& hits = Scratch<RaycastHit2D>(*w);
  RayHits(*w, origin, direction, distance, mask, true, hits);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  if (PhysicsWorld* w = PhysicsWorld::Active()) RayHits(*w, origin, direction, distance, mask, false, hits);
  return hits;
}

int Physics2D::Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                       LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return 0;
  std::vector<RaycastHit2D>& hits = Scratch<RaycastHit2D>(*w);
  RayHits(*w, origin, direction, distance, mask, false, hits);
  return CopyOut(hits, results);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask mask) {
  return Raycast(start, end - start, (end - start).magnitude(), mask);
}

// ---------------------------------------------------------------- circle casts

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return {};
  std::vector<RaycastHit2D>& hits = Scratch<RaycastHit2D>(*w);
  CircleHits(*w, origin, radius, direction, distance, mask, hits);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  if (PhysicsWorld* w = PhysicsWorld::Active())
    CircleHits(*w, origin, radius, direction, distance, mask, hits);
  return hits;
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return 0;
  std::vector<RaycastHit2D>& hits = Scratch<RaycastHit2D>(*w);
  CircleHits(*w, origin, radius, direction, distance, mask, hits);
  return CopyOut(hits, results);
}

// ---------------------------------------------------------------- overlaps

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return nullptr;
  std::vector<Collider2D*>& all = Scratch<Collider2D*>(*w);
  CircleOverlaps(*w, point, radius, mask, all);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask mask) {
  std::vector<Collider2D*> out;
  if (PhysicsWorld* w = PhysicsWorld::Active()) CircleOverlaps(*w, point, radius, mask, out);
  return out;
}

int Physics2D::OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return 0;
  std::vector<Collider2D*>& all = Scratch<Collider2D*>(*w);
  CircleOverlaps(*w, point, radius, mask, all);
  return CopyOut(all, results);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return nullptr;
  std::vector<Collider2D*>& all = Scratch<Collider2D*>(*w);
  PointOverlaps(*w, point, mask, all);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  std::vector<Collider2D*> out;
  if (PhysicsWorld* w = PhysicsWorld::Active()) PointOverlaps(*w, point, mask, out);
  return out;
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return nullptr;
  std::vector<Collider2D*>& all = Scratch<Collider2D*>(*w);
  BoxOverlaps(*w, point, size, angle, mask, all);
  return all.empty() ? nullptr : all.front();
}

void Physics2D::SolidBoundsIn(const Bounds2D& area, LayerMask mask, std::vector<Bounds2D>& out) {
  PhysicsWorld* w = PhysicsWorld::Active();
  if (!w) return;
  w->Flush();  // colliders made since the last step count, as for every other query
  b2AABB box;
  box.lowerBound = ToB2(area.min);
  box.upperBound = ToB2(area.max);
  const Filter solid{mask, false};
  for (b2Fixture* f : Candidates(*w, box, solid))
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      const b2AABB& a = f->GetAABB(child);
      out.push_back({FromB2(a.lowerBound), FromB2(a.upperBound)});
    }
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, LayerMask mask) {
  std::vector<Collider2D*> out;
  if (PhysicsWorld* w = PhysicsWorld::Active()) BoxOverlaps(*w, point, size, angle, mask, out);
  return out;
}

// ---------------------------------------------------------------- collision switches

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  PhysicsWorld* w = a.world() ? a.world() : PhysicsWorld::Active();
  if (w) w->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  PhysicsWorld* w = a.world() ? a.world() : PhysicsWorld::Active();
  return w && w->GetIgnoreCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsSettings::Current().SetIgnoreLayerCollision(layerA, layerB, ignore);
  for (PhysicsWorld* w : PhysicsWorld::All()) w->RefreshLayerFilters();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return PhysicsSettings::Current().GetIgnoreLayerCollision(layerA, layerB);
}

Transform& RaycastHit2D::transform() const { return collider->transform(); }

}  // namespace engine
