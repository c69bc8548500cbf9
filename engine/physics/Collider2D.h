#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Bounds2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Surface response of a collider.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  /// Restitution, 0 (no bounce) .. 1.
  float bounciness = 0.0f;
};

/// A piece of collider geometry in the collider object's local space (offset applied, scale not).
struct ColliderShape {
  enum class Kind { Circle, Polygon, Chain };
  Kind kind = Kind::Polygon;
  /// Circle centre.
  Vector2 center;
  /// Circle radius, or the rounding of a polygon's edges.
  float radius = 0.0f;
  /// Polygon corners (a convex piece) or chain points.
  std::vector<Vector2> points;
  /// Chain: joins the last point back to the first.
  bool loop = false;
};

/// Base of the colliders. The collider's layer is its object's layer. It belongs to the first
/// enabled Rigidbody2D found on its object or up its parents (at its placement relative to
/// that body, with its object's scale and mirroring); with none, it is static. Disabling the
/// component takes it out of the world (Exit hooks follow).
class Collider2D : public Component, public TransformListener {
 public:
  Collider2D();
  ~Collider2D() override;

  /// A trigger reports OnTrigger* hooks and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  /// Shift of the shape in the object's local space, units.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  /// Mass per square unit when the body's mass is automatic (default 1).
  float density() const { return density_; }
  void SetDensity(float density);
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void SetSharedMaterial(const PhysicsMaterial2D& material);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }
  int layer() const { return gameObject().layer(); }

  /// The body this collider belongs to (null when static).
  Rigidbody2D* attachedRigidbody() const;
  /// The point of the collider nearest to `point` (the point itself when inside), world units.
  /// A collider out of the world returns `point`.
  Vector2 ClosestPoint(Vector2 point) const;
  /// World bounds of the collider (a zero box at its position when out of the world).
  Bounds2D bounds() const;
  /// bounds().max.y to the last bit, without working out the rest of the box.
  float boundsTop() const;
  /// True when the world point lies inside the collider.
  bool OverlapPoint(Vector2 point) const;
  /// True when this collider touches `other` (solid or trigger contact).
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(LayerMask mask = LayerMask::Everything()) const;

  // --- hooks ---
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  void OnParentChanged() override;
  void OnTransformSet() override;
  bool wantsUpdates() const override { return false; }

  // --- engine-internal ---
  /// The geometry, in local space, for the world to place.
  virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
  /// Brings the Box2D fixtures in line with the component (called by the world's flush).
  void Rebuild();
  /// Removes the fixtures (the host body is going away when `hostLeaving`).
  void RemoveFixtures(bool hostLeaving);
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  /// The Box2D body carrying the fixtures (host's or the own static one), or null.
  b2Body* b2body() const;
  uint32_t id() const { return id_; }
  bool dirty = false;
  /// The world this collider lives in (null before it was first enabled).
  PhysicsWorld* world() const { return world_; }

 protected:
  /// Subclasses call this when their geometry changes.
  void ShapeChanged();

 private:
  struct Placement {
    Rigidbody2D* host = nullptr;
    Vector2 position;  // relative to the host body (world pose for static)
    float rotation = 0.0f;
    Vector2 scale;
    uint32_t shapeVersion = 0;
    bool operator==(const Placement&) const = default;
  };
  Rigidbody2D* FindHost() const;
  Placement CurrentPlacement(Rigidbody2D* host) const;
  void CreateFixtures(b2Body* body, const Placement& p);
  void ApplyFilter();
  void TakeTransformListener();
  void ReleaseTransformListener();
  void EnsureInWorld() const;

  bool isTrigger_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  PhysicsMaterial2D material_;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* host_ = nullptr;
  b2Body* staticBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Placement placement_;
  uint32_t shapeVersion_ = 1;
  uint32_t id_ = 0;
  bool inWorld_ = false;
};

}  // namespace engine
