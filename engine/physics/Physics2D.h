#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Bounds2D.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

/// World queries and collision switches on the active world (see PhysicsWorld::Active: the
/// world that stepped or was made most recently). With no world, queries find nothing.
///
/// Every query takes a layer mask (default: every layer but "Ignore Raycast"). Disabled
/// colliders are never found; triggers are found while `queriesHitTriggers` is on (default).
/// Casts report a collider they start inside at distance 0 while `queriesStartInColliders` is
/// on (default), with the normal against the cast direction. "All" results are sorted by
/// distance; overlap results are in collider creation order. A collider made of several
/// pieces is reported once. Units: game units, degrees.
class Physics2D {
 public:
  static constexpr float kInfinity = Mathf::Infinity;
  /// Every layer except "Ignore Raycast".
  static LayerMask DefaultRaycastLayers();

  /// Gravity of the active world (units/s^2).
  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool start);

  // --- rays ---
  /// The nearest hit along the ray (direction need not be unit length).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              LayerMask mask = DefaultRaycastLayers());
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              LayerMask mask = DefaultRaycastLayers());
  /// The nearest hits, at most results.size(); returns how many were written.
  static int Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                     float distance = kInfinity, LayerMask mask = DefaultRaycastLayers());
  /// A ray between two points.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask = DefaultRaycastLayers());

  // --- circle casts ---
  /// Sweeps a circle of `radius` from `origin` along `direction`.
  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity,
                                 LayerMask mask = DefaultRaycastLayers());
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = kInfinity,
                                                 LayerMask mask = DefaultRaycastLayers());
  static int CircleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                        float distance = kInfinity, LayerMask mask = DefaultRaycastLayers());

  // --- overlaps ---
  /// A collider overlapping the circle (the first in creation order), or null.
  static Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask mask = DefaultRaycastLayers());
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   LayerMask mask = DefaultRaycastLayers());
  /// At most results.size() colliders; returns how many were written.
  static int OverlapCircle(Vector2 point, float radius, std::span<Collider2D*> results,
                           LayerMask mask = DefaultRaycastLayers());
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = DefaultRaycastLayers());
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = DefaultRaycastLayers());
  /// A box of `size` centred on `point`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                LayerMask mask = DefaultRaycastLayers());
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                LayerMask mask = DefaultRaycastLayers());
  /// Appends the broad-phase box (a little larger than the shape, never smaller) of every
  /// solid (non-trigger) collider on the mask whose box touches `area`: no exact shape tests,
  /// for sparing casts that could not hit anything.
  static void SolidBoundsIn(const Bounds2D& area, LayerMask mask, std::vector<Bounds2D>& out);

  // --- collision switches ---
  /// Stops (or restores) collisions between two colliders; kept until either is destroyed.
  static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
  /// Stops (or restores) collisions between two layers, in every world.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
