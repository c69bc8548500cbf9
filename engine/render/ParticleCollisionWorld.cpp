/*
 * Gives a scene's particles their collision world and caches its collider boxes. The system gets
 * the world when constructed; box queries then go through a cache with one entry per layer mask,
 * refreshed when the frame or physics step changes, and are narrowed to the caller's area.
 */
#include "engine/render/ParticleCollisionWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PhysicsParticleCollisionWorld.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a factory can be installed even during static
// initialisation.
ParticleCollisionSystem::Factory& TheFactory() {
  static ParticleCollisionSystem::Factory f;
  return f;
}
}  // namespace

ParticleCollisionSystem::ParticleCollisionSystem(Scene& scene) : scene_(scene) {
  // The physics adapter stands in only for an empty factory; a factory that returns null leaves
  // the scene without a world.
  world_ = TheFactory() ? TheFactory()(scene) : std::make_unique<PhysicsParticleCollisionWorld>(scene);
}

bool ParticleCollisionWorld::IsUnder(const GameObject& object, std::span<const GameObject* const> roots) {
  if (roots.empty()) return false;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const GameObject* root : roots)
      if (&t->gameObject() == root) return true;
  return false;
}

// Ignores area and mask: one box over everything overlaps any sweep, so none is skipped.
void ParticleCollisionWorld::ColliderBoxes(const Bounds2D&, int, std::vector<Bounds2D>& out) {
  constexpr float kEverywhere = 1e30f;
  out.push_back({{-kEverywhere, -kEverywhere}, {kEverywhere, kEverywhere}});
}

std::span<const Bounds2D> ParticleCollisionSystem::ColliderBoxesNow(int layerMask) {
  if (!world_) return {};
  auto seen = std::find_if(boxesSeen_.begin(), boxesSeen_.end(),
                           [&](const BoxesSeen& b) { return b.layerMask == layerMask; });
  if (seen == boxesSeen_.end()) {
    boxesSeen_.push_back({});
    seen = boxesSeen_.end() - 1;
    seen->layerMask = layerMask;
  }
  // Colliders move in the physics step; between steps, a frame's effects all see the same world.
  const int64_t frame = Time::frameCount(), step = scene_.fixedStepCount();
  // A new entry holds -1 for both, which matches no real frame, so its first use queries the
  // world.
  if (seen->frame != frame || seen->step != step) {
    constexpr float kEverywhere = 1e30f;
    seen->boxes.clear();
    world_->ColliderBoxes({{-kEverywhere, -kEverywhere}, {kEverywhere, kEverywhere}}, layerMask, seen->boxes);
    seen->frame = frame;
    seen->step = step;
  }
  return seen->boxes;
}

void ParticleCollisionSystem::ColliderBoxesNear(const Bounds2D& area, int layerMask,
                                                std::vector<Bounds2D>& out) {
  for (const Bounds2D& b : ColliderBoxesNow(layerMask))
    if (b.Overlaps(area)) out.push_back(b);
}

void ParticleCollisionSystem::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

}  // namespace engine
