#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The fighter's three status effects: the shield bubble while immortal, the burst of ice when
/// frozen and the rising sparkles of a heal. Each is a particle effect on the body; anything
/// that gives a fighter one of these states plays it through Play/Stop.
class SpiderParticle : public engine::Component {
 public:
  enum class Effect { Shield, Freeze, Heal };

  engine::Ref<engine::ParticleSystem> shieldParticle;
  engine::Ref<engine::ParticleSystem> freezeParticle;
  engine::Ref<engine::ParticleSystem> healParticle;

  /// Shows and starts the effect (the shield loops until stopped; freeze and heal play once).
  void Play(Effect effect);
  /// Stops the effect and clears what it shows.
  void Stop(Effect effect);
  /// Plays (true) or stops (false) the shield.
  void PlayShield(bool play) { play ? Play(Effect::Shield) : Stop(Effect::Shield); }
  void PlayFreeze() { Play(Effect::Freeze); }
  void PlayHeal() { Play(Effect::Heal); }

  /// The shield was started and not stopped since.
  bool shieldPlaying() const { return shield_; }
  /// How often freeze and heal have been played.
  int freezeCount() const { return freezes_; }
  int healCount() const { return heals_; }
  bool wantsUpdates() const override { return false; }

 private:
  engine::ParticleSystem* Of(Effect effect) const;

  bool shield_ = false;
  int freezes_ = 0;
  int heals_ = 0;
};

}  // namespace game
