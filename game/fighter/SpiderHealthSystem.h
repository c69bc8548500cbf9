#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/physics/LayerMask.h"
#include "game/common/IDamageable.h"
#include "game/common/IDisintegrateable.h"
#include "game/common/ITeleportable.h"

namespace engine {
class AudioSource;
class Collider2D;
class Joint2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace game {

class HealthBar;
class PhaseInEffect;
class SpiderController;
class Stabilizer;
class WebMaker;

/// The fighter's main body as a target: health, knock-back, stun, death and the dismemberment
/// that comes with it (joints released, parts flung, blood, dissolve, removal), disintegration
/// and the stuck-in-wall watch. Sits on the main body; its node's position is the fighter's
/// position.
class SpiderHealthSystem : public engine::Component,
                           public IDamageable,
                           public ITeleportable,
                           public IDisintegrateable {
 public:
  /// Base maximum health; the outfit multiplies it.
  float baseHeal = 100.0f;
  /// Burst made at death, and the bleeding burst of a tearing hit (templates; "" for none).
  std::string bloodExplosion;
  std::string bloodTear;
  /// Plays while stunned.
  engine::Ref<engine::ParticleSystem> stunnedParticleSystem;
  bool dead = false;
  bool stunned = false;
  /// The fighter's root (where the stabilizer and the controller sit).
  engine::Ref<engine::GameObject> rootObject;
  engine::Ref<engine::AudioSource> deathSound, disintegrateSound, spawnSound;
  engine::Ref<WebMaker> webMaker;
  /// Ground layers for the stuck-in-wall watch.
  engine::LayerMask worldLayers;
  engine::Ref<HealthBar> _healthBar;
  /// The limbs' sprites and the main body's sprites.
  std::vector<engine::Ref<PhaseInEffect>> legHandRenderers;
  std::vector<engine::Ref<PhaseInEffect>> bodyRenderers;
  /// Floating damage number template ("" for none).
  std::string _textShowDamage;
  /// A knock's impulse on the main body = the hit's force x this (x2 when grounded). The
  /// designed value is 20; a template whose bodies are lighter than designed lowers it.
  float knockScale = 20.0f;
  /// Speed cap of the main body, units/s.
  float maxVelocity = 400.0f;
  /// The death force of a fighter killed by damage; always zero (the hit's own knock acts).
  engine::Vector3 _forceQueue;
  /// Records whose damage was taken this frame, and every record whose knock was applied (kept
  /// weakly: a record nobody holds can never arrive again).
  std::vector<DamageInformationPtr> damageInfos;
  std::vector<std::weak_ptr<DamageInformation>> impactInfos;
  /// The hands' colliders, off while alive, and the hands' joints, released at death.
  std::vector<engine::Ref<engine::Collider2D>> colliderHands;
  std::vector<engine::Ref<engine::Joint2D>> handJoints;
  /// Game time of the last haptic pulse.
  float lastTimeVibration = -1.0f;
  /// The last fighter that hit this one.
  engine::Ref<SpiderController> attacker;
  /// Raised with the new health in percent of the maximum whenever health is set.
  engine::Event<float> OnHealthChange;

  float CurrentHealth() const { return _currentHealth; }
  /// Clamps to [0, MaxHealth], stores it and raises OnHealthChange.
  void SetCurrentHealth(float value);
  /// baseHeal x the fighter's outfit health factor.
  float MaxHealth() const;
  /// Health = percent / 100 x MaxHealth.
  void RestoreHealth(float percent);
  void EnableHealthBar(bool enable);
  bool healthBarShown() const { return healthBarShown_; }
  void SetHealBarColor(engine::Color color);

  void StunSpider(float time);
  void RemoveStun();
  /// Marks the fighter dead, credits the killer and raises the fighter's death event.
  void Die(engine::Vector3 force, SpiderController* killer);

  void Impact(const DamageInformationPtr& damageInformation, SpiderController* attacker) override;
  void Damage(const DamageInformationPtr& damageInformation, SpiderController* attacker) override;
  SpiderController* Spider() override;
  bool IsMain() override { return true; }
  engine::Vector2 GetPosition() override;
  void Teleport(engine::Vector2 position, engine::Vector2 forceDirection,
                engine::Vector2 telegatePos) override;
  void Disintegrate(bool isStatic) override;

  /// The body bursts apart: joints released, every part flung by force x a random share,
  /// remains on "WorldOnly", blood, dissolve, removal 2.5 s later.
  void ExplodeInDirection(engine::Vector3 explosionForce);
  /// True when the main body's centre is inside ground.
  bool CentreInGround() const;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  float _currentHealth = 0.0f;
  engine::Ref<Stabilizer> _stabilizer;
  engine::Ref<SpiderController> _spiderController;
  engine::Ref<engine::Rigidbody2D> _spiderRigidbody;
  void StuckInWallCheck();
  bool TakeDamageOncePerFrame(const DamageInformationPtr& info);
  void Bleed(const DamageInformation& info, float healthBefore);
  void ShowDamageNumber(const DamageInformation& info);
  bool ShowsDamage();
  engine::Color MainColor() const;
  engine::Sequence LimbDissolve();
  engine::Sequence Removal(float delay);
  engine::GameObject& FighterObject();
  engine::Subscription healthBarSubscription_;
  engine::Subscription showDamageSubscription_;
  /// The "ShowDamage" setting as last read; emptied when the setting changes.
  std::optional<bool> showDamage_;
  bool healthBarShown_ = true;
  /// The body has burst apart (death or stuck in ground); the stuck watch is over.
  bool burst_ = false;
  engine::Color healthBarColor_ = engine::Color::white();
};

}  // namespace game
