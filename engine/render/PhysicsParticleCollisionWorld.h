#pragma once
#include "engine/render/ParticleCollisionWorld.h"

namespace engine {

/// Particle collisions against the scene's physics world: a circle sweep on the layer mask
/// that skips trigger colliders and the pass-through objects' colliders, and the world's
/// gravity. A scene without a physics world has
/// nothing to hit and the default gravity.
class PhysicsParticleCollisionWorld : public ParticleCollisionWorld {
 public:
  explicit PhysicsParticleCollisionWorld(Scene& scene) : scene_(scene) {}
  bool CircleCast(Vector2 from, Vector2 to, float radius, int layerMask, ParticleCollisionHit& hit,
                  std::span<const GameObject* const> passThrough) override;
  /// The broad-phase boxes of the solid colliders on the mask near `area`.
  void ColliderBoxes(const Bounds2D& area, int layerMask, std::vector<Bounds2D>& out) override;
  Vector2 gravity() const override;

 private:
  Scene& scene_;
};

}  // namespace engine
