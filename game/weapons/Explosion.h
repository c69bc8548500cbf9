#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Collider2D;
class ImpulseSource;
}  // namespace engine

namespace game {

class SpiderController;

/// A blast, made by grenades, mines and rockets. From 0.02 s after it starts it damages, once,
/// the main bodies (fighters' bodies, weapons, obstacles) closer than `damageRadius`, and for
/// `knockBackTime` it pushes everything within `knockBackRadius` every physics step; the push
/// falls off as one over the distance, capped at 100 times `knockBackStrength`. It shakes the
/// camera once, makes its visual effect and removes itself after `destroyAfter`.
class Explosion : public engine::Component {
 public:
  /// What one measured collider gets: closest point, distance, direction and push strength.
  struct Measure {
    engine::Vector2 point;
    float distance = 0.0f;
    engine::Vector2 direction;
    float strength = 0.0f;
  };

  /// Set by whoever makes the explosion (rockets: the projectile's damage).
  float damage = 1.0f;
  /// Visual blast template made at the explosion ("" for none).
  std::string explosionEffect;
  float destroyAfter = 1.0f;
  float knockBackTime = 0.1f;
  engine::LayerMask layers;
  float damageRadius = 15.0f;
  float knockBackRadius = 35.0f;
  float knockBackStrength = 2.0f;
  float _destroyAt = 0.0f;
  float _knockbackTill = 0.0f;
  /// Credited attacker; set right after the explosion is made.
  engine::Ref<SpiderController> firedBy;
  engine::Ref<engine::ImpulseSource> _impulseSource;
  bool canDealDamage = true;
  float timeExploy = 0.0f;

  /// Seconds after the start before the blast acts (the effect shows first).
  static constexpr float kDelay = 0.02f;
  /// Distance below which the blast measures as if from this close (no division by zero).
  static constexpr float kMinDistance = 0.05f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  /// Closest point, distance, direction and push strength of a collider from the centre. A
  /// centre inside the collider pushes from the centre toward the collider's body (or straight
  /// up when they coincide), never along a zero vector.
  Measure MeasureCollider(const engine::Collider2D& collider) const;
  /// Damage (once) and push for this physics step.
  void Blast();
  /// Pushes and damages dealt so far (for checks).
  int pushes() const { return pushes_; }
  int damages() const { return damages_; }

 private:
  void DealDamage();
  void Push();
  int pushes_ = 0;
  int damages_ = 0;
};

}  // namespace game
