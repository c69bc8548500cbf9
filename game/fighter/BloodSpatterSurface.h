#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleModules.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

/// On a blood effect whose particles hit the ground: leaves a decal where a drop lands, or
/// grows the decal already within `spatterSpacing` up to twice its base size. Decals are found
/// by their BloodDecalSpot (a decal template without one is never grown).
class BloodSpatterSurface : public engine::Component {
 public:
  std::vector<engine::ParticleCollisionEvent> collisionEvents;
  /// Decal templates; at least one.
  std::vector<std::string> spatter;
  float spatterSpacing = 0.5f;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::ParticleSystem> _part;
  /// The scene's decal manager object (none when the scene has no manager).
  engine::Ref<engine::GameObject> _container;
  engine::Vector2 _baseSize = engine::Vector2::one();
  float _soundCooldown = 0.0f;
  float splatterSize = 7.0f;

  void Start() override;
  void OnParticleCollision(engine::GameObject& other) override;
  bool wantsUpdates() const override { return false; }

 private:
  engine::Color StartColor() const;
};

}  // namespace game
