#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A strip that dissolves whatever falls into it: fighters die, weapons and obstacles go. Every
/// map has one below its playable area, so nothing falls for ever; maps may place more (a rising
/// one makes a flood). Sizzles on contact.
class DeathZone : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> sizzleParticleSystem;
  engine::Ref<engine::AudioSource> sizzleSound;
  /// Distance the zone rises per physics step along its up direction.
  float upSpeed = 0.0f;

  /// Pauses the sizzle particles.
  void PauseParticles();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;

 private:
  engine::Ref<engine::Collider2D> _collider2D;
};

}  // namespace game
