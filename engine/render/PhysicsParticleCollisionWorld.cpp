#include "engine/render/PhysicsParticleCollisionWorld.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool PhysicsParticleCollisionWorld::CircleCast(Vector2 from, Vector2 to, float radius, int layerMask,
                                               ParticleCollisionHit& hit,
                                               std::span<const GameObject* const> passThrough) {
  PhysicsWorld* world = scene_.FindSystem<PhysicsWorld>();
  if (!world) return false;
  Vector2 d = to - from;
  float length = d.magnitude();
  if (length < 1e-5f) return false;  // a particle at rest does not hit anything new
  // Queries run on the active world: make it this scene's, and skip triggers, for this cast only.
  PhysicsWorld* previous = PhysicsWorld::Active();
  bool triggers = world->queriesHitTriggers;
  world->MakeActive();
  world->queriesHitTriggers = false;
  const LayerMask mask(static_cast<uint32_t>(layerMask));
  RaycastHit2D h;
  if (passThrough.empty()) {
    h = Physics2D::CircleCast(from, radius, d / length, length, mask);
  } else {
    // The hits come nearest first: the first one not under a pass-through object is the one.
    for (const RaycastHit2D& each : Physics2D::CircleCastAll(from, radius, d / length, length, mask))
      if (!IsUnder(each.collider->gameObject(), passThrough)) {
        h = each;
        break;
      }
  }
  world->queriesHitTriggers = triggers;
  if (previous && previous != world) previous->MakeActive();
  if (!h) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.fraction = h.fraction;
  hit.collider = h.collider;
  hit.object = &h.collider->gameObject();
  return true;
}

void PhysicsParticleCollisionWorld::ColliderBoxes(const Bounds2D& area, int layerMask,
                                                  std::vector<Bounds2D>& out) {
  PhysicsWorld* world = scene_.FindSystem<PhysicsWorld>();
  if (!world) return;
  PhysicsWorld* previous = PhysicsWorld::Active();
  world->MakeActive();
  Physics2D::SolidBoundsIn(area, LayerMask(static_cast<uint32_t>(layerMask)), out);
  if (previous && previous != world) previous->MakeActive();
}

Vector2 PhysicsParticleCollisionWorld::gravity() const {
  PhysicsWorld* world = scene_.FindSystem<PhysicsWorld>();
  return world ? world->gravity() : ParticleCollisionSystem::kDefaultGravity;
}

}  // namespace engine
