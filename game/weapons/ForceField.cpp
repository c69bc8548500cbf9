/*
 * Turns collisions into damage, push and sound, with a rest between strikes. Enter and stay
 * contacts both go to Touch, which drops them during the rest, finds something damageable, and
 * sends it one damage record. Touch only marks the step as a striking one; the next FixedUpdate
 * starts the rest, so other objects touched in the same step are still hit.
 */
#include "game/weapons/ForceField.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighter/SpiderController.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kTiny = 1e-4f;

bool OnFighterLayer(const engine::GameObject& o) {
  static const engine::LayerMask fighters = engine::LayerMask::GetMask({"Player", "Enemy", "Limb"});
  return fighters.Contains(o.layer());
}
}  // namespace

void ForceField::Awake() {
  if (!fieldBox) fieldBox = GetComponent<engine::BoxCollider2D>();
}

void ForceField::ResizeField(Vector2 size, Vector2 offset) {
  if (!fieldBox) return;
  fieldBox->SetSize(size);
  fieldBox->SetOffset(offset);
}

// For a strike at 2.0 s with a damageCD of 0.1, this sets nextDamageDamage to 2.1, and Touch
// returns early until then.
void ForceField::FixedUpdate() {
  // The rest starts when the physics step that dealt damage is over: in slow motion a frame
  // holds many steps, and the field must not hit in each of them.
  if (damageThisFrame) nextDamageDamage = damageAt_ + damageCD;
  damageThisFrame = false;
  // The step number is part of the damage id, so touches after this point count as a new hit.
  ++step_;
}

void ForceField::OnCollisionEnter(engine::Collision2D& collision) { Touch(collision); }
void ForceField::OnCollisionStay(engine::Collision2D& collision) { Touch(collision); }

Vector2 ForceField::KnockDirection(Vector2 contact, Vector2 otherPosition, Vector2 relativeVelocity) const {
  // In velocity mode a relative velocity of (3, 0) gives the push direction (-1, 0).
  Vector2 d = contactBasedKnockback ? otherPosition - contact : -relativeVelocity;
  if (d.magnitude() < kTiny) d = otherPosition - contact;
  // When the contact lies on the other object's position, the line from the field's own position
  // decides; straight up is left for when that vanishes too, so normalized() gets a usable length.
  if (d.magnitude() < kTiny) d = otherPosition - transform().position();
  if (d.magnitude() < kTiny) d = Vector2::up();
  return d.normalized();
}

void ForceField::Touch(engine::Collision2D& collision) {
  const float now = engine::Time::time();
  if (now < nextDamageDamage || !collision.gameObject) return;
  engine::GameObject& other = *collision.gameObject;
  IDamageable* target = WeaponTargets::DamageableAbove(other);
  if (!target) return;
  // Only the first touch of a step stamps the time and counts a strike; later ones in that step
  // still deal their damage.
  if (!damageThisFrame) {
    damageAt_ = now;
    ++strikes_;
  }
  damageThisFrame = true;
  const Vector2 p =
      collision.contactCount() > 0 ? collision.GetContact(0).point : other.transform().position();
  if (particleCollision) {
    particleCollision->transform().SetPosition(p);
    particleCollision->Play();
  }
  // The direction has unit length and is scaled by force * 0.1 below, so a force of 50 gives a
  // push of length 5.
  const Vector2 n = KnockDirection(p, other.transform().position(), collision.relativeVelocity);
  // One id per step: a fighter touched by several limbs in one step is hurt once.
  auto info = MakeDamageInformation(
      "field" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "#" + std::to_string(step_), damage,
      engine::Vector3(n * force * 0.1f), engine::Vector3(p), true);
  info->tear = true;
  info->source = owner ? DamageInformation::DamageSource::Spider : DamageInformation::DamageSource::None;
  target->Damage(info, owner.get());
  PlayHitSound(OnFighterLayer(other));
}

void ForceField::PlayHitSound(bool onFighter) {
  const float pitch = engine::Random::Range(0.9f, 1.1f) + pitchModifier;
  // A fighter hit while the kill sound is still playing adds no sound at all; without a kill sound
  // it falls through to the collision sounds.
  if (onFighter && killSound) {
    if (!killSound->isPlaying()) {
      killSound->SetPitch(pitch);
      killSound->Play();
    }
    return;
  }
  if (collisionSounds.empty()) return;
  auto& s = collisionSounds[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(collisionSounds.size())))];
  if (!s) return;
  s->SetPitch(pitch);
  s->Play();
}

}  // namespace game
