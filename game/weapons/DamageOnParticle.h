#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleModules.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Weapon;

/// Makes a particle effect hurt what its particles hit (shotgun pellets, flames). The pellets
/// of one burst that hit one object in one delivery push k times as hard.
class DamageOnParticle : public engine::Component {
 public:
  bool isTear = true;
  /// Blood burst template made on a fighter's limb ("" for none).
  std::string hit;
  float damage = 1.0f;
  float force = 50.0f;
  std::vector<engine::ParticleCollisionEvent> collisionEvents;
  /// Never damaged.
  engine::Ref<engine::GameObject> ignore;
  std::vector<engine::Ref<engine::AudioSource>> hitSounds;
  engine::Ref<engine::ParticleSystem> _part;
  engine::Ref<Weapon> firedBy;

  void Start() override;
  void OnParticleCollision(engine::GameObject& other) override;
  bool wantsUpdates() const override { return false; }

  /// The particles fly through the weapon that fires them and through `holder` (the fighter
  /// holding it; null once dropped or thrown), so that they leave the muzzle even when it is
  /// inside the holder's body or legs. This component owns its effect's
  /// `collision.passThrough` list and rewrites it here and on Start.
  void SetHolder(engine::GameObject* holder);
  /// SetHolder on every damaging effect of `weapon` (its own object and those below it).
  static void SetHolderOfAll(engine::GameObject& weapon, engine::GameObject* holder);

 private:
  void RefreshPassThrough();
  engine::Ref<engine::GameObject> holder_;
};

}  // namespace game
