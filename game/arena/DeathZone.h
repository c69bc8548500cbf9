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
  /// Distance the zone rises per normal (1/60 s) physics step along its up direction. Shorter
  /// steps (slow motion) rise by their share, so the zone keeps pace with the game's clock.
  float upSpeed = 0.0f;
  /// When above 0: the zone turns back down after rising this far and up again once back where
  /// it started (a tide). 0 rises for good.
  float riseLimit = 0.0f;
  /// Distance risen from where it started.
  float risen() const { return _risen; }

  /// Pauses the sizzle particles.
  void PauseParticles();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerStay(engine::Collider2D& other) override;

 private:
  void Rise(float step);
  engine::Ref<engine::Collider2D> _collider2D;
  float _risen = 0.0f;
  bool _falling = false;
};

}  // namespace game
