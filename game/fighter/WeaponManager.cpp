#include "game/fighter/WeaponManager.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ai/AimHelper.h"
#include "game/common/HingeUtils2D.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/IFighterWeapon.h"
#include "game/fighter/IKSolver2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/weapons/BulletDisplayController.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kPickupRadius = 12.0f;
constexpr float kPickupDelay = 0.5f;
constexpr float kAimOffsetDecay = 0.05f;
constexpr float kThrowSpin = 750.0f;
constexpr float kWallTestLength = 0.5f;
}  // namespace

void WeaponManager::Awake() {
  if (!spiderController) spiderController = GetComponentInParent<SpiderController>(true);
  if (!_aimHelper) _aimHelper = GetComponentInParent<AimHelper>(true);
  if (!healthSystem) healthSystem = GetComponentInParent<SpiderHealthSystem>(true);
  // An empty mask counts as unset, so a template cannot use it to switch pickups off.
  if (pickupLayer == engine::LayerMask::Nothing()) pickupLayer = engine::LayerMask::GetMask({"Pickup"});
  if (worldLayers == engine::LayerMask::Nothing())
    worldLayers = engine::LayerMask::GetMask({"World", "DynamicWorld"});
}

void WeaponManager::FindArmParts() {
  // A template that names no arm parts gets the fighter's weapon arm by its node names, and
  // arm joints on the main body.
  engine::GameObject* body = healthSystem ? &healthSystem->gameObject() : nullptr;
  if (!body) return;
  if (!leftShoulder) leftShoulder = body->FindChild("WeaponArmUpper");
  if (handLeftBones.empty()) {
    for (const char* name :
         {"WeaponArmUpper", "WeaponArmUpper/WeaponArmLower", "WeaponArmUpper/WeaponArmLower/WeaponArmHand"})
      if (engine::GameObject* o = body->FindChild(name))
        if (auto* rb = o->GetComponent<engine::Rigidbody2D>()) handLeftBones.emplace_back(rb);
  }
  if (!ikSolver2D) {
    // The loop does not stop at a match, so the last matching solver wins.
    for (IKSolver2D* ik : body->GetComponents<IKSolver2D>()) {
      IKChain2D* chain = ik->GetChain(0);
      if (chain && chain->effector && chain->effector->name == "WeaponArmHand") ikSolver2D = ik;
    }
  }
  if (!targetHold) targetHold = &gameObject();
  if (!armJoint) {
    auto* joint = body->AddComponent<engine::RelativeJoint2D>();
    joint->SetMaxForce(armMaxForce);
    joint->SetMaxTorque(armMaxTorque);
    joint->SetAutoConfigureOffset(false);
    // Stays off until EquipWeapon supplies a body to connect to.
    joint->SetEnabled(false);
    armJoint = joint;
  }
  if (!distanceLimitJoint) {
    auto* joint = body->AddComponent<engine::DistanceJoint2D>();
    // Works as a leash: the weapon may come closer than armReach but not go beyond it.
    joint->SetMaxDistanceOnly(true);
    joint->SetAutoConfigureDistance(false);
    joint->SetDistance(armReach);
    joint->SetEnabled(false);
    distanceLimitJoint = joint;
  }
}

void WeaponManager::Start() {
  // Must precede DisableArm, which does nothing while either joint is missing.
  FindArmParts();
  HideAmmo();
  DisableArm();
  OnWeaponChange.Invoke(equippedWeapon.get());
}

engine::Rigidbody2D* WeaponManager::MainBody() const {
  return healthSystem ? healthSystem->GetComponent<engine::Rigidbody2D>() : nullptr;
}

void WeaponManager::FixedUpdate() {
  // Death or a stun halts everything here, including the pickup delay and the fading of the aim
  // offset.
  if (spiderController && (spiderController->IsDead() || spiderController->IsStunned())) return;
  if (equippedWeapon) {
    AimWeapon();
    // Each step keeps 95% of the offset: 10 degrees becomes 9.5, then 9.025.
    _temporaryAimOffset = engine::Mathf::Lerp(_temporaryAimOffset, 0.0f, kAimOffsetDecay);
  } else if (!standIn_) {
    sinceDropWeapon += engine::Time::fixedDeltaTime();
    // Dropping and throwing reset this timer, so a weapon just let go is not grabbed again at
    // once.
    if (sinceDropWeapon > kPickupDelay) TryPickup();
  }
}

void WeaponManager::TryPickup() {
  if (!healthSystem) return;
  engine::Collider2D* c =
      engine::Physics2D::OverlapCircle(healthSystem->transform().position(), kPickupRadius, pickupLayer);
  if (!c) return;
  Weapon* weapon = c->GetComponentInParent<Weapon>();
  if (weapon && !weapon->equipped && weapon->CanPickUp) EquipWeapon(weapon);
}

void WeaponManager::EquipWeapon(Weapon* weapon) {
  if (!weapon) return;
  standIn_ = nullptr;
  equippedWeapon = weapon;
  weapon->Equip(this);
  // The bones leave the simulation while the solver bends the arm toward the grip; DisableArm puts
  // them back.
  for (auto& bone : handLeftBones)
    if (bone) bone->SetSimulated(false);
  if (ikSolver2D) {
    ikSolver2D->SetEnabled(true);
    if (IKChain2D* chain = ikSolver2D->GetChain(0))
      chain->target = weapon->grip ? weapon->grip.get() : &weapon->gameObject();
  }
  if (distanceLimitJoint && weapon->weaponBody) {
    distanceLimitJoint->SetEnabled(true);
    distanceLimitJoint->SetConnectedAnchor(weapon->grip ? weapon->grip->transform().localPosition()
                                                        : Vector2{});
    distanceLimitJoint->SetConnectedBody(weapon->weaponBody.get());
  }
  if (armJoint && weapon->weaponBody) {
    armJoint->SetConnectedBody(weapon->weaponBody.get());
    armJoint->SetEnabled(true);
  }
  tryingToPickupWeapon = false;
  if (wooshSound) wooshSound->Play();
  ShowAmmo(weapon);
  OnWeaponChange.Invoke(weapon);
  if (spiderController && spiderController->stat) spiderController->stat->pickupWeapon += 1;
}

void WeaponManager::DisableArm() {
  if (!armJoint || !distanceLimitJoint) return;
  armJoint->SetConnectedBody(nullptr);
  armJoint->SetEnabled(false);
  // Gives the next AimWeapon a fixed starting angle instead of the last weapon's, since it turns
  // onward from the stored offset.
  armJoint->SetAngularOffset(-180.0f);
  distanceLimitJoint->SetConnectedBody(nullptr);
  distanceLimitJoint->SetEnabled(false);
  for (auto& bone : handLeftBones)
    if (bone) bone->SetSimulated(true);
  if (ikSolver2D) ikSolver2D->SetEnabled(false);
}

void WeaponManager::AimWeapon() {
  Weapon* weapon = equippedWeapon.get();
  if (!armJoint || !weapon->weaponBody) return;
  Vector2 s =
      Vector2Extension::Rotate(Vector2Extension::Rotate(TargetDirection, -90.0f), _temporaryAimOffset);
  Vector2 shoulderUp = leftShoulder ? leftShoulder->transform().up() : Vector2::up();
  Vector2 u = Vector2Extension::Rotate(shoulderUp, -90.0f);
  // The x part of holdOffset swings with the aim, kick included, while the y part follows the
  // upper arm.
  armJoint->SetLinearOffset(s * weapon->holdOffset.x + u * weapon->holdOffset.y);
  float wanted = HingeUtils2D::NormaliseAngle(Vector2::SignedAngle(Vector2::up(), s));
  float a = armJoint->angularOffset();
  // The turn is added to the running offset rather than replacing it, so the offset can pass a
  // full turn; the loops below bound it.
  a += HingeUtils2D::GetClosestRotation(HingeUtils2D::NormaliseAngle(a), wanted);
  // Whole turns are removed until the offset lies within 360 degrees of the body's rotation, so
  // the joint need not unwind them. With the body at 10, an offset of 725 becomes 365, under the
  // limit of 370.
  float bodyRotation = weapon->weaponBody->rotation();
  while (a > bodyRotation + 360.0f) a -= 360.0f;
  while (a < bodyRotation - 360.0f) a += 360.0f;
  // Cut toward zero to whole degrees: 47.9 gives 47 and -47.9 gives -47.
  armJoint->SetAngularOffset(std::trunc(a));
}

void WeaponManager::ShowAmmo(Weapon* weapon) {
  // Ends the previous weapon's subscription first, so that it can no longer drive the display.
  ammoSubscription_.Reset();
  if (!_bulletDisplayController) return;
  // The callback holds its own reference and tests it on each event, because the display may be
  // gone by then.
  engine::Ref<BulletDisplayController> display = _bulletDisplayController;
  ammoSubscription_ = weapon->OnAmmoChange.Subscribe([display](float percent) {
    if (display) display->ShowBulletLeft(percent);
  });
  // The subscription reports only later changes, so the present amount is pushed once by hand.
  display->ShowBulletLeft(weapon->currentAmmoPercent());
  display->Show(true);
  display->anchor = &weapon->gameObject();
}

void WeaponManager::HideAmmo() {
  ammoSubscription_.Reset();
  if (_bulletDisplayController) _bulletDisplayController->Show(false);
}

void WeaponManager::UnEquipWeapon() {
  DisableArm();
  if (standIn_) {
    standIn_ = nullptr;
    OnWeaponChange.Invoke(nullptr);
    sinceDropWeapon = 0.0f;
    return;
  }
  Weapon* weapon = equippedWeapon.get();
  if (weapon) {
    Vector2 p = weapon->transform().position();
    // Not left inside a wall: a weapon whose muzzle side touches ground comes back to the body.
    if (engine::Physics2D::Raycast(p, weapon->transform().up(), kWallTestLength, worldLayers) && healthSystem)
      weapon->transform().SetPosition(healthSystem->transform().position());
    HideAmmo();
    weapon->UnEquip();
  }
  // Also reached with empty hands: lastWeapon is then cleared, listeners are told and the pickup
  // delay restarts.
  lastWeapon = weapon;
  equippedWeapon = nullptr;
  OnWeaponChange.Invoke(nullptr);
  sinceDropWeapon = 0.0f;
}

void WeaponManager::ThrowWeapon() {
  // Counts every call, even one with nothing to throw.
  ++throws_;
  if (standIn_) {
    UnEquipWeapon();
    return;
  }
  Weapon* weapon = equippedWeapon.get();
  if (!weapon) return;
  Vector2 d = TargetDirection;
  // The joints must let go before the impulses below, or they would pull the weapon back.
  DisableArm();
  weapon->OnThrow(d);
  if (weapon->weaponBody) {
    // Left and right throws spin in opposite senses: d.x of -0.3 gives +750, while 0 or 0.3 gives
    // -750.
    weapon->weaponBody->AddTorque(d.x < 0.0f ? kThrowSpin : -kThrowSpin, engine::ForceMode2D::Impulse);
    weapon->weaponBody->AddForce(d * throwForce, engine::ForceMode2D::Impulse);
  }
  lastWeapon = weapon;
  HideAmmo();
  equippedWeapon = nullptr;
  if (wooshSound) wooshSound->Play();
  OnWeaponChange.Invoke(nullptr);
  sinceDropWeapon = 0.0f;
  if (spiderController && spiderController->stat) spiderController->stat->throwWeapon += 1;
}

void WeaponManager::OnFire(bool isPress) {
  if (IFighterWeapon* w = GetEquippedWeapon()) w->Use(isPress);
}

// With empty hands this only records whether the button is held; with something in hand a press
// throws it and a release does nothing.
void WeaponManager::OnEquip(bool isPress) {
  if (!GetEquippedWeapon()) {
    tryingToPickupWeapon = isPress;
    return;
  }
  if (isPress) ThrowWeapon();
}

void WeaponManager::AimPosition(Vector2 aimPosition) {
  Vector2 shoulder = leftShoulder ? leftShoulder->transform().position() : transform().position();
  // Measured from the shoulder when there is one: a shoulder at (2, 3) and an aim at (5, 7) give
  // (0.6, 0.8).
  TargetDirection = (aimPosition - shoulder).normalized();
}

// The same quarter turn as in AimWeapon, without the temporary offset.
Vector2 WeaponManager::GetActualAimDir() const { return Vector2Extension::Rotate(TargetDirection, -90.0f); }

void WeaponManager::DisableAutoAim() {
  if (_aimHelper) _aimHelper->DisableAim();
}

void WeaponManager::AbsorbImpact(Vector2 force, bool stun) {
  if (stun) {
    // Listeners hear OnWeaponChange with null before OnLossWeapon.
    UnEquipWeapon();
    OnLossWeapon.Invoke();
  }
  Vector2 at = targetHold ? targetHold->transform().position() : transform().position();
  // Passes on half the force with zero damage: (40, 20) arrives as (20, 10).
  auto info = MakeDamageInformation("", 0.0f, engine::Vector3(force.x * 0.5f, force.y * 0.5f, 0.0f),
                                    engine::Vector3(at.x, at.y, 0.0f), stun);
  if (healthSystem) healthSystem->Impact(info, nullptr);
  // A force of length 50 kicks the aim by up to 5 degrees either way. Kicks add up, and they fade
  // only while a weapon is held.
  _temporaryAimOffset += engine::Random::Range(-1.0f, 1.0f) * force.magnitude() / 10.0f;
}

void WeaponManager::EnableWeapon(bool isEnable) {
  if (equippedWeapon) equippedWeapon->gameObject().SetActive(isEnable);
}

void WeaponManager::ResetWeaponPosition() {
  if (equippedWeapon && targetHold)
    equippedWeapon->transform().SetPosition(targetHold->transform().position());
}

void WeaponManager::OnPlayerDied() {
  // Comes before the destruction, so the arm is released and listeners are told while this object
  // still exists.
  UnEquipWeapon();
  scene().Destroy(&gameObject());
}

IFighterWeapon* WeaponManager::GetEquippedWeapon() const {
  if (equippedWeapon) return equippedWeapon.get();
  return standIn_;
}

void WeaponManager::SetEquippedWeapon(IFighterWeapon* weapon) {
  if (!weapon) {
    UnEquipWeapon();
    return;
  }
  if (auto* real = dynamic_cast<Weapon*>(weapon)) {
    EquipWeapon(real);
    return;
  }
  // Replacing a real weapon raises OnWeaponChange twice, here and at the end.
  if (equippedWeapon) UnEquipWeapon();
  standIn_ = weapon;
  tryingToPickupWeapon = false;
  OnWeaponChange.Invoke(nullptr);
}

}  // namespace game
