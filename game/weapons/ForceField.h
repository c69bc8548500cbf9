#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
}  // namespace engine

namespace game {

class SpiderController;

/// A solid field that damages, stuns and pushes whatever collides with it, at most once per
/// `damageCD`: the cutting edge of every blade. Everything it touches in one physics step is
/// hit (a fighter once, however many of its limbs touch); then it rests for `damageCD`.
class ForceField : public engine::Component {
 public:
  /// Blades overwrite it with their weapon damage.
  float damage = 1.0f;
  /// Push; set by the blade field.
  float force = 0.0f;
  std::vector<engine::Ref<engine::AudioSource>> collisionSounds;
  engine::Ref<engine::AudioSource> killSound;
  float pitchModifier = 0.0f;
  engine::Ref<engine::BoxCollider2D> fieldBox;
  /// Sparks at the contact (optional).
  engine::Ref<engine::ParticleSystem> particleCollision;
  /// Credited attacker.
  engine::Ref<SpiderController> owner;
  /// Push away from the contact point (true) or against the relative velocity (false).
  bool contactBasedKnockback = false;
  float damageCD = 0.1f;
  float nextDamageDamage = 0.0f;
  /// Damage was dealt in the current physics step.
  bool damageThisFrame = false;

  /// The collider's size and offset (the field's object is drawn at unit scale).
  void ResizeField(engine::Vector2 size, engine::Vector2 offset);
  /// Physics steps in which the field dealt damage so far (for checks).
  int strikes() const { return strikes_; }

  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(engine::Collision2D& collision) override;
  void OnCollisionStay(engine::Collision2D& collision) override;

  /// Push direction for a contact: never a zero vector (falls back to the line from the
  /// contact to the other object, then straight up).
  engine::Vector2 KnockDirection(engine::Vector2 contact, engine::Vector2 otherPosition,
                                 engine::Vector2 relativeVelocity) const;

 private:
  void Touch(engine::Collision2D& collision);
  void PlayHitSound(bool onFighter);
  float damageAt_ = 0.0f;
  int step_ = 0;
  int strikes_ = 0;
};

}  // namespace game
