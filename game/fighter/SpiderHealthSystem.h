#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/common/IDamageable.h"
#include "game/common/IDisintegrateable.h"
#include "game/common/ITeleportable.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class SpiderController;
class Stabilizer;
class WebMaker;

/// The fighter's main body as a target: health, knock-back, stun and death. Sits on the main
/// body; its node's position is the fighter's position.
class SpiderHealthSystem : public engine::Component,
                           public IDamageable,
                           public ITeleportable,
                           public IDisintegrateable {
 public:
  /// Base maximum health; the outfit multiplies it.
  float baseHeal = 100.0f;
  bool dead = false;
  bool stunned = false;
  /// The fighter's root (where the stabilizer and the controller sit).
  engine::Ref<engine::GameObject> rootObject;
  engine::Ref<WebMaker> webMaker;
  /// Speed cap of the main body, units/s.
  float maxVelocity = 400.0f;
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
  void EnableHealthBar(bool enable) { healthBarShown_ = enable; }
  bool healthBarShown() const { return healthBarShown_; }
  void SetHealBarColor(engine::Color color) { healthBarColor_ = color; }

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

  void Start() override;
  void FixedUpdate() override;

 private:
  float _currentHealth = 0.0f;
  engine::Ref<Stabilizer> _stabilizer;
  engine::Ref<SpiderController> _spiderController;
  engine::Ref<engine::Rigidbody2D> _spiderRigidbody;
  bool healthBarShown_ = true;
  engine::Color healthBarColor_ = engine::Color::white();
};

}  // namespace game
