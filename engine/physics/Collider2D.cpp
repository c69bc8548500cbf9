/*
 * Keeps a collider's Box2D fixtures in line with its settings, transform and place in the
 * hierarchy. Changes of shape, pose or parent only mark it dirty; Rebuild later finds the host
 * body, compares the new placement with the stored one, and keeps, moves or recreates the
 * fixtures. These sit either on a host's body or on a static body of the collider's own, never on
 * both. Density, material and layer changes go straight to the existing fixtures. Geometric
 * queries flush the world first, while the touching tests read the contacts as they stand.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Box2DBridge.h"
#include "engine/physics/detail/LayerFixtureIndex.h"

namespace engine {
using namespace b2bridge;

namespace {
const Collider2D* ColliderOf(const b2Fixture* f) { return UserOf<const Collider2D>(f); }

bool Near(Vector2 a, Vector2 b, float eps) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

// Box2D asserts on (or silently replaces) polygons that are too small, so pieces are checked
// first: corners closer than its weld distance merge, and the area must stay clear of zero.
bool MakePolygon(std::vector<b2Vec2>& pts, float radius, b2PolygonShape& out) {
  const float weld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> kept;
  for (const b2Vec2& p : pts) {
    bool dup = false;
    for (const b2Vec2& k : kept) dup = dup || b2DistanceSquared(p, k) < weld * weld;
    if (!dup) kept.push_back(p);
  }
  // Box2D takes three corners at least and a fixed maximum; a piece outside that range is skipped.
  if (kept.size() < 3 || kept.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  float area = 0;
  // The cross products sum to twice the signed area: a unit square gives 2 or -2 depending on its
  // winding. The absolute value below accepts both, since a mirrored scale reverses the corner
  // order.
  for (size_t i = 0; i < kept.size(); ++i) area += b2Cross(kept[i], kept[(i + 1) % kept.size()]);
  if (std::fabs(area) * 0.5f <= b2_linearSlop * b2_linearSlop) return false;
  out.Set(kept.data(), static_cast<int32>(kept.size()));
  // The rounding never goes below Box2D's own polygon skin.
  out.m_radius = std::max(b2_polygonRadius, radius);
  return true;
}
}  // namespace

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // Without a world the collider was never enabled, so it has no fixtures to remove.
  if (!world_) return;
  RemoveFixtures(false);
  world_->ForgetCollider(*this);
}

// ---------------------------------------------------------------- lifecycle

void Collider2D::OnEnable() {
  world_ = &PhysicsWorld::Of(scene());
  // The id is given once and survives disabling and enabling again.
  if (id_ == 0) id_ = world_->NextColliderId();
  inWorld_ = true;
  TakeTransformListener();
  world_->MarkDirty(*this);
}

void Collider2D::OnDisable() {
  // world_ stays set after disabling, so inWorld_ alone tells whether the collider takes part.
  inWorld_ = false;
  RemoveFixtures(false);
  if (world_) world_->RemoveDirty(*this);
  ReleaseTransformListener();
}

void Collider2D::OnLayerChanged() { ApplyFilter(); }

void Collider2D::OnParentChanged() {
  if (inWorld_) world_->MarkDirty(*this);
}

void Collider2D::OnTransformSet() {
  // Only one collider of an object listens; it speaks for all of them.
  for (Collider2D* c : gameObject().GetComponents<Collider2D>())
    if (c->inWorld_) world_->MarkDirty(*c);
}

void Collider2D::TakeTransformListener() {
  if (!transform().listener()) transform().SetListener(this);
}

// Hands the transform's single listener slot to another enabled collider of the object; without
// this the remaining ones would no longer hear of moves.
void Collider2D::ReleaseTransformListener() {
  if (transform().listener() != this) return;
  transform().SetListener(nullptr);
  for (Collider2D* c : gameObject().GetComponents<Collider2D>())
    if (c != this && c->inWorld_) {
      transform().SetListener(c);
      break;
    }
}

void Collider2D::ShapeChanged() {
  // The version is part of the placement. Without the increment Rebuild would see an unchanged
  // pose and scale and keep the old fixtures.
  ++shapeVersion_;
  if (inWorld_) world_->MarkDirty(*this);
}

void Collider2D::EnsureInWorld() const {
  if (world_) world_->Flush();
}

// ---------------------------------------------------------------- fixtures

Rigidbody2D* Collider2D::FindHost() const {
  // The walk starts at the collider's own object, so the nearest usable body wins. A body
  // component whose Box2D body does not exist yet is passed over.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>())
      if (rb->b2body() && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

// A pending rebuild runs first, so that host_ is current. For a collider that is not built, the
// hierarchy is searched instead, and there an enabled Rigidbody2D counts even without a Box2D
// body.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (dirty) EnsureInWorld();
  // In the world and up to date, the host is what the last rebuild found above.
  if (host_ || (inWorld_ && (!fixtures_.empty() || staticBody_))) return host_;
  for (const Transform* t = &transform(); t; t = t->parent())
    for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Collider2D::Placement Collider2D::CurrentPlacement(Rigidbody2D* host) const {
  Placement p;
  p.host = host;
  p.scale = transform().lossyScale();
  p.shapeVersion = shapeVersion_;
  Vector2 pos = transform().position();
  float rot = transform().rotation();
  if (host) {
    const b2Body* b = host->b2body();
    float bodyRot = b->GetAngle() * Rad2Deg;
    // The pose is taken relative to the host, so a collider that moves along with its body keeps
    // the same placement. With the body at (3, 0) turned by 90 degrees, a collider at (3, 2) is
    // (0, 2) away, which turned back gives (2, 0).
    p.position = RotateVector(pos - FromB2(b->GetPosition()), -bodyRot);
    p.rotation = rot - bodyRot;
  } else {
    p.position = pos;
    p.rotation = rot;
  }
  return p;
}

void Collider2D::Rebuild() {
  if (!inWorld_ || !isActiveAndEnabled()) {
    RemoveFixtures(false);
    return;
  }
  TakeTransformListener();
  Rigidbody2D* host = FindHost();
  Placement p = CurrentPlacement(host);
  // Tells whether placement_ describes something that exists. A body counts even when every shape
  // was too small to give a fixture.
  bool built = !fixtures_.empty() || staticBody_ || host_;
  if (built && host == placement_.host && p.shapeVersion == placement_.shapeVersion &&
      Near(p.scale, placement_.scale, 1e-5f)) {
    if (!host) {
      // A static collider that moved: move its own body, keep the fixtures (and contacts).
      if (!Near(p.position, placement_.position, 1e-4f) ||
          std::fabs(p.rotation - placement_.rotation) > 1e-3f)
        staticBody_->SetTransform(b2bridge::ToB2(p.position), p.rotation * Deg2Rad);
      placement_ = p;
      return;
    }
    // The stored placement is left alone here, so tiny shifts add up against it until they pass
    // the tolerance and cause a rebuild.
    if (Near(p.position, placement_.position, 1e-4f) && std::fabs(p.rotation - placement_.rotation) <= 1e-3f)
      return;
  }
  // Must come before the new host is set, because the old fixtures are destroyed through the body
  // that host_ or staticBody_ still names.
  RemoveFixtures(false);
  b2Body* body = nullptr;
  if (host) {
    host_ = host;
    host->Attach(*this);
    body = host->b2body();
  } else {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position = b2bridge::ToB2(p.position);
    bd.angle = p.rotation * Deg2Rad;
    staticBody_ = world_->b2().CreateBody(&bd);
    body = staticBody_;
    // The static body already carries the world pose; leaving it in the placement would apply it
    // to the fixtures a second time.
    p.position = {};
    p.rotation = 0;
  }
  CreateFixtures(body, p);
  if (!host) {
    // The world pose goes back in, since the next Rebuild compares against it to see whether the
    // collider moved.
    p.position = transform().position();
    p.rotation = transform().rotation();
  }
  placement_ = p;
  // Comes after the fixtures exist, so that the host's mass can take them into account.
  if (host) host->ApplyMass();
}

void Collider2D::CreateFixtures(b2Body* body, const Placement& p) {
  std::vector<ColliderShape> shapes;
  BuildShapes(shapes);
  // A radius has no axes, so it follows the larger scale: scale (2, -3) turns radius 0.5 into 1.5.
  float maxScale = std::max(std::fabs(p.scale.x), std::fabs(p.scale.y));
  // Local point -> point in the body's frame, meters.
  auto place = [&](Vector2 local) {
    // Scale comes first, then rotation, then the shift: local (1, 0) with scale (2, 1), 90 degrees
    // and position (5, 0) becomes (2, 0), (0, 2) and finally (5, 2).
    return b2bridge::ToB2(p.position + RotateVector(local * p.scale, p.rotation));
  };

  b2FixtureDef fd;
  fd.density = density_;
  fd.friction = material_.friction;
  fd.restitution = material_.bounciness;
  fd.isSensor = isTrigger_;
  // ColliderOf reads this pointer to get from a fixture in a contact back to its collider.
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  fd.filter = b2bridge::FilterWithLayer(layer());
  auto add = [&](const b2Shape& shape) {
    fd.shape = &shape;
    // CreateFixture copies the shape, so the local shapes below may go out of scope afterwards.
    fixtures_.push_back(body->CreateFixture(&fd));
  };
  std::vector<b2Vec2> pts;
  for (const ColliderShape& s : shapes) {
    switch (s.kind) {
      case ColliderShape::Kind::Circle: {
        b2CircleShape circle;
        circle.m_p = place(s.center);
        circle.m_radius = s.radius * maxScale * kLength;
        if (circle.m_radius > b2_linearSlop * 0.5f) add(circle);
        break;
      }
      case ColliderShape::Kind::Polygon: {
        pts.clear();
        for (Vector2 v : s.points) pts.push_back(place(v));
        b2PolygonShape poly;
        if (MakePolygon(pts, s.radius * maxScale * kLength, poly)) add(poly);
        break;
      }
      case ColliderShape::Kind::Chain: {
        // Separate two-sided edges: a Box2D chain only collides from one side.
        pts.clear();
        for (Vector2 v : s.points) {
          b2Vec2 m = place(v);
          // A point too close to the last kept one is dropped, as it would make an edge of almost
          // no length.
          if (pts.empty() || b2DistanceSquared(m, pts.back()) > b2_linearSlop * b2_linearSlop)
            pts.push_back(m);
        }
        size_t n = pts.size();
        // Four points give three edges, or four when looped, the last one wrapping to the first
        // point. A loop of two points stays a single edge, because closing it would lay a second
        // edge over the first.
        size_t segments = s.loop && n >= 3 ? n : (n >= 2 ? n - 1 : 0);
        for (size_t i = 0; i < segments; ++i) {
          b2EdgeShape edge;
          edge.SetTwoSided(pts[i], pts[(i + 1) % n]);
          add(edge);
        }
        break;
      }
    }
  }
  b2bridge::LayerFixtureIndex::FixturesChanged();
}

void Collider2D::RemoveFixtures(bool hostLeaving) {
  // Read before host_ and staticBody_ are cleared, since b2body answers from them.
  b2Body* body = b2body();
  if (!fixtures_.empty()) b2bridge::LayerFixtureIndex::FixturesChanged();
  if (body)
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);  // touching contacts end: Exit hooks
  fixtures_.clear();
  if (host_) {
    Rigidbody2D* host = host_;
    // Cleared before the host is told, so that this collider no longer names it during Detach and
    // ApplyMass. A leaving host gets neither call.
    host_ = nullptr;
    if (!hostLeaving) {
      host->Detach(*this);
      host->ApplyMass();
    }
  }
  if (staticBody_) {
    world_->b2().DestroyBody(staticBody_);
    staticBody_ = nullptr;
  }
  // An empty placement goes with the missing fixtures; the next Rebuild creates them anew.
  placement_ = {};
}

b2Body* Collider2D::b2body() const {
  if (host_) return host_->b2body();
  return staticBody_;
}

void Collider2D::ApplyFilter() {
  if (!fixtures_.empty()) b2bridge::LayerFixtureIndex::FixturesChanged();  // on another layer now
  for (b2Fixture* f : fixtures_) f->SetFilterData(b2bridge::FilterWithLayer(layer()));  // refilters too
}

// ---------------------------------------------------------------- settings

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // Rebuilt so that a touching pair ends as one kind and begins as the other.
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetDensity(float density) {
  density_ = std::max(0.0f, density);
  // Box2D does not recompute a body's mass when a fixture's density changes, so the host is asked
  // to do it below.
  for (b2Fixture* f : fixtures_) f->SetDensity(density_);
  if (host_) host_->ApplyMass();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  // Edited in place rather than rebuilt, so touching pairs stay in contact and no hooks fire.
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
  }
}

// ---------------------------------------------------------------- queries

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
  EnsureInWorld();
  b2Body* body = b2body();
  if (!body || fixtures_.empty()) return point;
  b2Vec2 target = b2bridge::ToB2(point);
  b2DistanceInput in;
  // The point becomes a shape with one vertex and no radius, already in world space, hence the
  // identity transform; b2Distance then finds the nearest place on each child shape.
  in.proxyB.Set(&target, 1, 0.0f);
  in.transformA = body->GetTransform();
  in.transformB.SetIdentity();
  // Measures to the outer surface, including circle radii and rounded edges, instead of to the
  // bare core.
  in.useRadii = true;
  float best = b2_maxFloat;
  b2Vec2 bestPoint = target;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      if (shape->TestPoint(in.transformA, target)) return point;
      in.proxyA.Set(shape, child);
      b2SimplexCache cache;
      // Zero makes b2Distance start afresh, as there is no earlier result for this pair of shapes.
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      // Catches what TestPoint does not report: a point within a polygon's rounding or on an edge,
      // which has no inside.
      if (out.distance <= 0.0f) return point;
      if (out.distance < best) {
        best = out.distance;
        bestPoint = out.pointA;
      }
    }
  }
  return FromB2(bestPoint);
}

Bounds2D Collider2D::bounds() const {
  EnsureInWorld();
  b2Body* body = b2body();
  if (!body || fixtures_.empty()) return {transform().position(), transform().position()};
  b2AABB box;
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  bool first = true;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB a;
      shape->ComputeAABB(&a, body->GetTransform(), child);
      // The first box replaces the zero one. Combining them would stretch the result to the
      // origin: (4, 4) to (5, 5) would become (0, 0) to (5, 5).
      if (first)
        box = a;
      else
        box.Combine(a);
      first = false;
    }
  }
  return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

namespace {
// The top of one shape's box, with the arithmetic of its ComputeAABB (b2Mul, then b2Max over the
// points, then the skin radius), so that it equals that box's upper y exactly.
float ShapeTop(const b2Shape& shape, const b2Transform& xf) {
  if (shape.GetType() == b2Shape::e_polygon) {
    const auto& poly = static_cast<const b2PolygonShape&>(shape);
    float top = b2Mul(xf, poly.m_vertices[0]).y;
    for (int32 i = 1; i < poly.m_count; ++i) top = b2Max(top, b2Mul(xf, poly.m_vertices[i]).y);
    return top + poly.m_radius;
  }
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    return (xf.p + b2Mul(xf.q, circle.m_p)).y + circle.m_radius;
  }
  // Other shapes, such as the edges of a chain, go through the full box of each child.
  float top = 0.0f;
  for (int32 child = 0; child < shape.GetChildCount(); ++child) {
    b2AABB a;
    shape.ComputeAABB(&a, xf, child);
    top = child == 0 ? a.upperBound.y : b2Max(top, a.upperBound.y);
  }
  return top;
}
}  // namespace

float Collider2D::boundsTop() const {
  EnsureInWorld();
  b2Body* body = b2body();
  if (!body || fixtures_.empty()) return transform().position().y;
  const b2Transform& xf = body->GetTransform();
  bool first = true;
  float top = 0.0f;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape& shape = *f->GetShape();
    if (shape.GetChildCount() == 0) continue;  // adds nothing to the box
    const float t = ShapeTop(shape, xf);
    // The starting zero must stay out of the maximum, or a collider wholly below y = 0 would
    // report 0 as its top.
    top = first ? t : b2Max(top, t);
    first = false;
  }
  return top / b2bridge::kLength;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  EnsureInWorld();
  b2Vec2 p = b2bridge::ToB2(point);
  // Without fixtures the loop does not run and the answer is false.
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(p)) return true;
  return false;
}

// The contact list belongs to the body and also holds contacts of its other fixtures, so each
// contact must name f on one side and a fixture of the other collider on the other. Box2D lists a
// pair as soon as the bounding boxes overlap, which is why IsTouching is checked as well.
bool Collider2D::IsTouching(const Collider2D& other) const {
  for (const b2Fixture* f : fixtures_)
    for (const b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
      const b2Contact* c = ce->contact;
      if (!c->IsTouching()) continue;
      if ((c->GetFixtureA() == f && ColliderOf(c->GetFixtureB()) == &other) ||
          (c->GetFixtureB() == f && ColliderOf(c->GetFixtureA()) == &other))
        return true;
    }
  return false;
}

bool Collider2D::IsTouchingLayers(LayerMask mask) const {
  for (const b2Fixture* f : fixtures_)
    for (const b2ContactEdge* ce = f->GetBody()->GetContactList(); ce; ce = ce->next) {
      const b2Contact* c = ce->contact;
      if (!c->IsTouching()) continue;
      // Null when the contact belongs to another fixture of the same body; such a contact says
      // nothing about this collider.
      const b2Fixture* theirs =
          c->GetFixtureA() == f ? c->GetFixtureB() : (c->GetFixtureB() == f ? c->GetFixtureA() : nullptr);
      if (theirs && ColliderOf(theirs) && mask.Contains(ColliderOf(theirs)->layer())) return true;
    }
  return false;
}

}  // namespace engine
