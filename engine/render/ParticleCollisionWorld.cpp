#include "engine/render/ParticleCollisionWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/PhysicsParticleCollisionWorld.h"

namespace engine {

namespace {
ParticleCollisionSystem::Factory& TheFactory() {
  static ParticleCollisionSystem::Factory f;
  return f;
}
}  // namespace

ParticleCollisionSystem::ParticleCollisionSystem(Scene& scene) {
  world_ = TheFactory() ? TheFactory()(scene) : std::make_unique<PhysicsParticleCollisionWorld>(scene);
}

bool ParticleCollisionWorld::IsUnder(const GameObject& object, std::span<const GameObject* const> roots) {
  if (roots.empty()) return false;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (const GameObject* root : roots)
      if (&t->gameObject() == root) return true;
  return false;
}

void ParticleCollisionWorld::ColliderBoxes(const Bounds2D&, int, std::vector<Bounds2D>& out) {
  constexpr float kEverywhere = 1e30f;
  out.push_back({{-kEverywhere, -kEverywhere}, {kEverywhere, kEverywhere}});
}

void ParticleCollisionSystem::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

}  // namespace engine
