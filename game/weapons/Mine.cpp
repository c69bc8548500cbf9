#include "game/weapons/Mine.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

void Mine::Start() {
  Weapon::Start();
  if (lights) lights->SetActive(false);
  if (triggerCollider) triggerCollider->SetEnabled(false);
}

void Mine::Arm(const DamageInformationPtr& by) {
  _armed = true;
  _timeToBlink = engine::Time::time();
  if (by) armedBy_ = by->damageID;
}

void Mine::Use(bool isPress) {
  if (isPress && !_armed) Arm(nullptr);
}

void Mine::UnEquip() {
  const bool wasHeld = equipped;
  Weapon::UnEquip();
  if (!wasHeld || !_armed || stuck_) return;
  // An armed mine leaves the hand able to touch fighters, so that it can stick to them; it is
  // no longer a weapon to fetch.
  if (weaponCollider) weaponCollider->gameObject().SetLayer(engine::LayerMask::NameToLayer(kArmedLayer));
  CanPickUp = false;
  // It flies clear of the thrower's own legs and arms rather than dropping at its feet.
  game::IgnoreThrower(*this, true);
  ignoringThrower_ = true;
}

void Mine::OnCollisionEnter(engine::Collision2D& collision) {
  if (!_armed || equipped || _active || stuck_ || exploded_) return;
  // Until it is live, nothing of its thrower's fighter holds it: not the main body, not a limb.
  SpiderController* thrower = ownerWeaponManager ? ownerWeaponManager->spiderController.get() : nullptr;
  if (collision.collider && WeaponTargets::IsPartOf(*collision.collider, thrower)) return;
  Stick(collision);
}

void Mine::Stick(engine::Collision2D& collision) {
  stuck_ = true;
  if (stuckSound) stuckSound->Play();
  auto* joint = gameObject().AddComponent<engine::FixedJoint2D>();
  if (collision.rigidbody) {
    joint->SetConnectedBody(collision.rigidbody);
  } else {
    engine::Vector2 at =
        collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();
    joint->SetAnchor(transform().InverseTransformPoint(at));
    joint->SetConnectedAnchor(at);
    CanPickUp = false;
  }
  joint_ = joint;
  Invoke("BecomeLive", armTime, [this] { BecomeLive(); });
}

engine::Rigidbody2D* Mine::stuckTo() const { return joint_ ? joint_->connectedBody() : nullptr; }

void Mine::BecomeLive() {
  if (exploded_) return;
  if (ignoringThrower_) game::IgnoreThrower(*this, false);
  ignoringThrower_ = false;
  _active = true;
  if (activateSound) activateSound->Play();
  if (lights) lights->SetActive(true);
  if (triggerCollider) triggerCollider->SetEnabled(true);
}

void Mine::OnTriggerEnter(engine::Collider2D& other) {
  if (!_active || exploded_ || other.isTrigger() || !triggerOnLayers.Contains(other.layer())) return;
  const float now = engine::Time::time();
  if (!_triggered) firstTriggerTime_ = now;
  _triggered = true;
  _timeToBlink = now;
  // Every new body restarts the countdown, but jittering limbs cannot put it off for ever.
  _timeToExplode = std::min(now + explodeDelay, firstTriggerTime_ + kLongestCountdown * explodeDelay);
}

void Mine::Blink(float interval, const engine::Ref<engine::AudioSource>& beep) {
  const float now = engine::Time::time();
  if (now <= _timeToBlink) return;
  if (ToggleLamp(lights.get()) && beep) beep->Play();
  _timeToBlink = now + interval;
}

void Mine::Update() {
  if (exploded_) return;
  if (_triggered && engine::Time::time() > _timeToExplode) {
    Explode();
    return;
  }
  if (_triggered)
    Blink(triggeredBlinkInterval, triggerBeep);
  else if (_active && lights)
    lights->SetActive(true);  // live: the lamp stays on
  else if (_armed)
    Blink(armedBlinkInterval, activeBeep);
}

void Mine::Impact(const DamageInformationPtr& info, SpiderController* attacker) {
  Weapon::Impact(info, attacker);
  if (_armed) {
    if (!SameHit(info, armedBy_)) Explode();
  } else {
    Arm(info);
  }
  if (exploded_) return;
  // Out of the hand that held it, through the hand, so the fighter holds nothing afterwards.
  if (equipped && ownerWeaponManager)
    ownerWeaponManager->UnEquipWeapon();
  else
    UnEquip();
}

void Mine::Damage(const DamageInformationPtr& info, SpiderController* attacker) {
  Weapon::Damage(info, attacker);
  Explode();
}

void Mine::Disintegrate(bool) {
  Weapon::Disintegrate(true);
  Explode();
}

void Mine::Explode() {
  if (exploded_) return;
  exploded_ = true;
  ExplodeWeapon(*this, explosion);
}

}  // namespace game
