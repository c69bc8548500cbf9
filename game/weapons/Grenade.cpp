/*
 * Runs a grenade from arming to blast, and holds helpers for weapons that explode. A trigger press
 * or a first hit calls Arm, which sets the fuse and blink times that Update checks each frame. The
 * fuse running out, a different hit, damage or disintegration all end in Explode, which makes the
 * blast once and removes the weapon. Leaving the hand while armed changes the layer and stops
 * collisions with the thrower.
 */
#include "game/weapons/Grenade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/Explosion.h"

namespace game {

engine::GameObject* ExplodeWeapon(Weapon& weapon, const std::string& explosion) {
  engine::Scene& scene = weapon.scene();
  engine::GameObject* blast = explosion.empty() ? nullptr
                                                : scene.Instantiate(explosion, weapon.transform().position(),
                                                                    weapon.transform().rotation());
  if (auto* e = blast ? blast->GetComponent<Explosion>() : nullptr) {
    // The weapon's own (upgradable) damage, with its holder's bonus; the template's value stays
    // only for a weapon that has no damage parameter.
    if (int d = weapon.damage(); d > 0) e->damage = static_cast<float>(d);
    if (weapon.ownerWeaponManager) e->firedBy = weapon.ownerWeaponManager->spiderController;
  }
  // A thrown weapon can still have its ownerWeaponManager for the credit above, so equipped
  // decides whether a hand must let go before the object is destroyed.
  if (weapon.ownerWeaponManager && weapon.equipped) weapon.ownerWeaponManager->UnEquipWeapon();
  scene.Destroy(&weapon.gameObject());
  return blast;
}

void IgnoreThrower(Weapon& weapon, bool ignore) {
  SpiderController* thrower =
      weapon.ownerWeaponManager ? weapon.ownerWeaponManager->spiderController.get() : nullptr;
  if (!thrower || !weapon.weaponCollider) return;
  for (engine::Collider2D* c : thrower->GetComponentsInChildren<engine::Collider2D>(true))
    if (!c->isTrigger()) engine::Physics2D::IgnoreCollision(*weapon.weaponCollider, *c, ignore);
}

bool ToggleLamp(engine::GameObject* lamp) {
  if (!lamp) return false;
  lamp->SetActive(!lamp->activeSelf());
  return lamp->activeSelf();
}

// An empty armedBy matches nothing: a grenade armed by the trigger, or by a hit without a record,
// goes off at the next impact.
bool SameHit(const DamageInformationPtr& info, const std::string& armedBy) {
  return info && !armedBy.empty() && info->damageID == armedBy;
}

void Grenade::Start() {
  Weapon::Start();
  if (lights) lights->SetActive(false);
}

void Grenade::Arm() {
  const float now = engine::Time::time();
  _armed = true;
  // Armed at 10 s with the default armTime of 2.5, it explodes in the first frame after 12.5 s.
  _timeToExplode = now + armTime;
  _timeToBlink = now;
  CanPickUp = false;
}

void Grenade::UnEquip() {
  // Read before the base call, which takes the weapon out of the hand; a grenade that was not held
  // skips the throw setup.
  const bool wasHeld = equipped;
  Weapon::UnEquip();
  if (!wasHeld || !_armed) return;
  if (weaponCollider) weaponCollider->gameObject().SetLayer(engine::LayerMask::NameToLayer(kArmedLayer));
  IgnoreThrower(*this, true);
}

void Grenade::Update() {
  if (!_armed || exploded_) return;
  UpdateRollSound();
  const float now = engine::Time::time();
  if (now > _timeToExplode) {
    Explode();
    return;
  }
  if (now > _timeToBlink) {
    // The beep sounds only when the lamp turns on, so a blinkInterval of 0.25 s beeps about every
    // 0.5 s.
    if (ToggleLamp(lights.get()) && beepSound) beepSound->Play();
    _timeToBlink = now + blinkInterval;
  }
}

void Grenade::UpdateRollSound() {
  engine::AudioSource* roll = rollSound.get();
  if (!roll) return;
  if (!equipped && !roll->isPlaying())
    roll->Play();
  else if (equipped && roll->isPlaying())
    roll->Stop();
}

void Grenade::Use(bool isPress) {
  // Further presses are ignored, so they cannot restart the fuse.
  if (isPress && !_armed) Arm();
}

void Grenade::Impact(const DamageInformationPtr& info, SpiderController* attacker) {
  Weapon::Impact(info, attacker);
  if (_armed) {
    // If a hit with id "a" armed it, more pushes with "a" do nothing here, while one with "b" sets
    // it off.
    if (!SameHit(info, armedBy_)) Explode();
    return;
  }
  Arm();
  if (info) armedBy_ = info->damageID;
}

void Grenade::Damage(const DamageInformationPtr& info, SpiderController* attacker) {
  Weapon::Damage(info, attacker);
  Explode();
}

void Grenade::Disintegrate(bool) {
  Weapon::Disintegrate(true);
  Explode();
}

void Grenade::Explode() {
  if (exploded_) return;
  // Set before the blast is made, so that any call back into Explode while the weapon is dropped
  // and destroyed returns at once.
  exploded_ = true;
  ExplodeWeapon(*this, explosion);
}

}  // namespace game
