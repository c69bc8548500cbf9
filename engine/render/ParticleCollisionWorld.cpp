#include "engine/render/ParticleCollisionWorld.h"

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

void ParticleCollisionSystem::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

}  // namespace engine
