#include "engine/render/ParticleCollisionWorld.h"

namespace engine {

namespace {
ParticleCollisionSystem::Factory& TheFactory() {
  static ParticleCollisionSystem::Factory f;
  return f;
}
}  // namespace

ParticleCollisionSystem::ParticleCollisionSystem(Scene& scene) {
  if (TheFactory()) world_ = TheFactory()(scene);
}

void ParticleCollisionSystem::SetFactory(Factory factory) { TheFactory() = std::move(factory); }

}  // namespace engine
