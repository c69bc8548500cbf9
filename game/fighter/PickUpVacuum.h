#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

class SpiderController;
class SpiderHealthSystem;
class WeaponManager;

/// Pulls weapons lying within 30 units toward an unarmed fighter while the pick-up control is
/// held, and recalls the fighter's own last weapon from anywhere, with suction particles and a
/// looping sound. The hand's automatic pick-up takes a weapon once it is close enough.
class PickUpVacuum : public engine::Component {
 public:
  /// Found upward once first active.
  engine::Ref<SpiderController> spiderController;
  /// The main body (found upward when not set).
  engine::Ref<SpiderHealthSystem> healthSystem;
  /// The fighter's hand (found upward when not set).
  engine::Ref<WeaponManager> weaponManager;
  /// Layers of weapons lying in the arena.
  engine::LayerMask pickupLayerMask;
  /// Large effect, for the recall of the last weapon.
  engine::Ref<engine::ParticleSystem> vacuumPs;
  /// Small effect, for the pull of weapons close by.
  engine::Ref<engine::ParticleSystem> vacuumPsSmall;
  /// Looping sound while something is being pulled.
  engine::Ref<engine::AudioSource> vacuumSound;
  /// Acceleration of a pulled weapon toward the body, units/s^2 (the force is this x its mass).
  float vacuumForce = 55.0f;

  /// The vacuum runs only while the control is held and the hand is trying to pick up (the
  /// hand's OnEquip runs first, so a press that throws a held weapon leaves it off).
  void OnEquip(bool isPress);
  bool tryingToVacuum() const { return _tryingToVacuum; }
  /// A pull or a recall happened in the last physics step.
  bool vacuuming() const { return _vacuuming; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Alive() const;
  bool HandEmpty() const;
  engine::Vector2 BodyPosition() const;
  bool TryPullClosest();
  bool TryRecallLastWeapon();
  void Pull(engine::Rigidbody2D& rb, engine::Vector2 n) const;
  /// Moves the effect to `position`, turns its emission toward `direction` and emits one.
  void EmitParticle(engine::ParticleSystem* ps, engine::Vector2 position, engine::Vector2 direction) const;

  bool _tryingToVacuum = false;
  bool _vacuuming = false;
};

}  // namespace game
