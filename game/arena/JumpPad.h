#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class ImpulseSource;
class ParticleSystem;
}  // namespace engine

namespace game {

/// A pad that flings what stands on it along its up direction: a fighter's main body or a
/// loose obstacle, its velocity cancelled first, with a trail, a camera shake and a sound. It
/// fires at most every half second; weapons, pickups, fields and anything that is not a main
/// body pass over it and do not arm the cool-down.
class JumpPad : public engine::Component {
 public:
  static constexpr float kCooldown = 0.5f;

  /// Length of the launch force along the pad's up direction.
  float force = 0.0f;
  /// Template of the trail attached to the launched body ("" for none).
  std::string trailParticles;
  engine::Ref<engine::ParticleSystem> jumpParticles;  ///< not used
  engine::Ref<engine::ImpulseSource> impulseSource;
  engine::Ref<engine::AudioSource> jumpAudio;
  /// Game time before which the pad does not fire again.
  float _readyAt = 0.0f;

  void OnTriggerEnter(engine::Collider2D& other) override { TryLaunch(other); }
  void OnTriggerStay(engine::Collider2D& other) override { TryLaunch(other); }
  bool wantsUpdates() const override { return false; }
  /// Launches so far (for checks and the scenario log).
  int launches() const { return _launches; }

 private:
  void TryLaunch(engine::Collider2D& other);
  int _launches = 0;
};

}  // namespace game
