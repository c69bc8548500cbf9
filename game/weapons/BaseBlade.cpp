/*
 * Takes an energy blade through its cycle: set up dark, lit by Equip, worn down by hits, and
 * darkened by UnEquip or a few seconds after a throw. Shared code reaches the fields through
 * Edges(), a table of pointers into the blade's own members, so a blade with more fields only has
 * to supply a longer table. Awake records the volumes and emission rates that later steps scale
 * from. BladeStep reports whether the fields are lit, CheckDistance turns a ray hit into sparks
 * and a wanted length, and TryResizeSaber caps that length by charge and remaining ammo.
 */
#include "game/weapons/BaseBlade.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/ForceField.h"
#include "game/weapons/ParticleField.h"

namespace game {

using engine::Vector2;

namespace {

constexpr float kResizeThreshold = 0.5f;
constexpr float kShortestBlade = 1.0f;

// Gives an empty list when there is no manager or health system, so callers can pass the result
// straight to IgnorePairs.
std::vector<engine::Collider2D*> BodyColliders(WeaponManager* manager) {
  if (!manager || !manager->healthSystem) return {};
  return manager->healthSystem->GetComponentsInChildren<engine::Collider2D>(true);
}

engine::Collider2D* FieldCollider(const engine::Ref<ParticleField>& field) {
  return field ? field->GetComponent<engine::Collider2D>() : nullptr;
}

void IgnorePairs(engine::Collider2D* a, const std::vector<engine::Collider2D*>& others, bool ignore) {
  if (!a) return;
  for (engine::Collider2D* b : others)
    if (b != a) engine::Physics2D::IgnoreCollision(*a, *b, ignore);
}

}  // namespace

float BaseBlade::bladeLength() { return ParameterValue(WeaponParameterType::BladeLength); }
float BaseBlade::reliability() { return ParameterValue(WeaponParameterType::BladeReliability); }

// A fraction, not a value out of 100: 4 points left of 10 give 0.4. Zero reliability gives 0
// instead of a division by zero.
float BaseBlade::currentAmmoPercent() {
  const float r = reliability();
  return r > 0.0f ? CurrentAmmo() / r : 0.0f;
}

// The pointers lead to this object's members, so writing through an Edge changes the blade itself,
// and an Edge must not outlive the blade.
std::vector<BaseBlade::Edge> BaseBlade::Edges() {
  return {Edge{&particleField, &struggleParticles, &laserOrigin, &struggleSound, &_defaultStruggleVolume,
               &_defaultStruggleEmission, &_currentSize, 1.0f}};
}

Vector2 BaseBlade::CurrentSize(size_t edge) {
  std::vector<Edge> edges = Edges();
  return edge < edges.size() ? *edges[edge].currentSize : Vector2{};
}

SpiderController* BaseBlade::Holder() const {
  return ownerWeaponManager ? ownerWeaponManager->spiderController.get() : nullptr;
}

void BaseBlade::Awake() {
  Weapon::Awake();
  SetUpFields();
}

void BaseBlade::SetUpFields() {
  // Has to run first: it fills the ammo and baseSize that TryResizeSaber reads below.
  SetProperty();
  for (const Edge& e : Edges()) {
    if (ParticleField* f = e.field->get()) {
      f->SetBaseForce(force);
      *e.currentSize = f->GetSize();
    }
    if (*e.sound) *e.defaultVolume = (*e.sound)->volume();
    if (*e.struggle) *e.defaultEmission = (*e.struggle)->emission.rateOverTime.constantMax;
    TryResizeSaber(e, baseSize);
    *e.currentSize = baseSize;
  }
  if (weaponBody && grip) weaponBody->SetCenterOfMass(grip->transform().localPosition());
  if (chargeSound) _defaultChargeVolume = chargeSound->volume();
  if (chargeAttackSound) _defaultChargeAttackVolume = chargeAttackSound->volume();
  if (chargeParticles) _defaultChargeEmission = chargeParticles->emission.rateOverTime.constantMax;
  _normalHoldOffset = holdOffset;
  // A blade lying in the arena is dark (silently: nothing was switched off).
  ResetBlade();
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get()) f->gameObject().SetActive(false);
}

void BaseBlade::SetProperty() {
  // The cast drops the fraction, so wear counts down in whole points: a reliability of 7.8 starts
  // at 7.
  SetCurrentAmmo(static_cast<float>(static_cast<int>(reliability())), false);
  baseSize = {1.0f, bladeLength()};
  const float d = static_cast<float>(damage());
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get(); f && f->forceField) f->forceField->damage = d;
}

void BaseBlade::RestoreAmmo() { SetCurrentAmmo(static_cast<float>(static_cast<int>(reliability())), false); }

bool BaseBlade::IsOn() const {
  // The cast is needed because Edges() is not const; nothing is changed here. A missing field
  // counts as off.
  for (const Edge& e : const_cast<BaseBlade*>(this)->Edges())
    if (!e.field->get() || !(*e.field)->gameObject().activeSelf()) return false;
  return true;
}

void BaseBlade::TurnOn() {
  // Drops the delayed switch-off left by OnThrow; otherwise a blade caught within those seconds
  // would go dark in its new holder's hand.
  CancelInvoke("TurnOff");
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get()) f->gameObject().SetActive(true);
}

void BaseBlade::TurnOff() {
  ResetBlade();
  // Tested before the fields are switched off, since IsOn() would be false afterwards; a blade
  // that is already dark makes no sound.
  if (offSound && IsOn()) offSound->Play();
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get()) f->gameObject().SetActive(false);
}

void BaseBlade::ResetBlade() {
  if (chargeSound) chargeSound->Stop();
  if (chargeParticles) chargeParticles->Stop();
  _charge = 0.0f;
  _charging = false;
  ModifyForce(0.0f);
  _readyForAbilities = true;
}

void BaseBlade::ModifyForce(float extra) {
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get()) f->ModifyForce(extra);
}

void BaseBlade::ChangeBladeColor() {
  SpiderController* holder = Holder();
  if (!holder || !holder->skinData) return;
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get()) f->ChangeColor(holder->skinData->spiderMainColor);
}

void BaseBlade::Equip(WeaponManager* manager) {
  // Read before TurnOn, which would make it true; a thrown blade caught while still lit therefore
  // skips the equip sound below.
  const bool wasOn = IsOn();
  // The fields are lit first: a collider takes collision switches only while in the world.
  if (!equipped) TurnOn();
  // A new holder: the fields may cut the one before again. The same holder picking the blade
  // up again stays uncut.
  if (ownerWeaponManager && ownerWeaponManager.get() != manager) {
    std::vector<engine::Collider2D*> before = BodyColliders(ownerWeaponManager.get());
    for (const Edge& e : Edges()) {
      IgnorePairs(FieldCollider(*e.field), before, false);
      if (ParticleField* f = e.field->get(); f && f->forceField) f->forceField->owner = Holder();
    }
  }
  if (equipped) return;
  equipped = true;
  ownerWeaponManager = manager;
  SpiderController* holder = Holder();
  // The field cuts with the weapon's damage as this holder wields it (outfit bonus included).
  const float cut = static_cast<float>(damage());
  for (const Edge& e : Edges())
    if (ParticleField* f = e.field->get(); f && f->forceField) {
      f->forceField->owner = holder;
      f->forceField->damage = cut;
    }
  if (weaponCollider) weaponCollider->gameObject().SetLayer(engine::LayerMask::NameToLayer("Weapon"));
  // The weapon's collider and each field stop colliding with the holder's body; the fields get
  // this undone above when a different manager takes the blade.
  std::vector<engine::Collider2D*> body = BodyColliders(manager);
  IgnorePairs(weaponCollider.get(), body, true);
  for (const Edge& e : Edges()) IgnorePairs(FieldCollider(*e.field), body, true);
  if (equipSound && !wasOn) equipSound->Play();
  ChangeBladeColor();
  if (_readyForAbilities) holdOffset = _normalHoldOffset;
}

void BaseBlade::UnEquip() {
  Weapon::UnEquip();
  // After a throw the delayed switch-off is already pending and the blade stays lit until it
  // fires; any other release darkens it at once.
  if (!IsInvoking("TurnOff")) TurnOff();
}

void BaseBlade::OnThrow(Vector2) {
  // Scheduled before UnEquip, which looks for this pending call by the same name and would
  // otherwise switch the blade off immediately.
  Invoke("TurnOff", kThrownLitSeconds, [this] { TurnOff(); });
  UnEquip();
}

void BaseBlade::Impact(const DamageInformationPtr& info, SpiderController* attacker) {
  // One point of wear per hit: an impact and the damage that follows it are one record.
  const bool fresh = info && std::find(damageInfos.begin(), damageInfos.end(), info) == damageInfos.end();
  // The lookup above comes before the base class handles the record. A null record costs nothing,
  // and wear stops once no ammo is left.
  if (fresh && CurrentAmmo() > 0.0f) SetCurrentAmmo(CurrentAmmo() - 1.0f, false);
  Weapon::Impact(info, attacker);
}

void BaseBlade::Damage(const DamageInformationPtr& info, SpiderController* attacker) {
  Weapon::Damage(info, attacker);
}

// The weapon step runs even for a dark blade. The result only tells the caller whether the fields
// are lit; the wall probes are not started from here.
bool BaseBlade::BladeStep() {
  Weapon::FixedUpdate();
  if (!IsOn()) {
    for (const Edge& e : Edges()) StopStruggle(e);
    if (beamSound) beamSound->Pause();
    return false;
  }
  if (beamSound && !beamSound->isPlaying()) beamSound->Play();
  return true;
}

// The ray always covers the full length, not the current one, so a shortened blade can grow back
// when the wall is gone. With length 10, a hit at 4 gives strength 0.6 and a wanted length of 4; a
// hit at 0.3 gives strength 0.97 and the shortest length, 1. The clamp requires a length of at
// least kShortestBlade.
void BaseBlade::CheckDistance(const Edge& e) {
  ParticleField* f = e.field->get();
  if (!f) return;
  const float length = baseSize.y;
  engine::GameObject* originNode = e.origin->get() ? e.origin->get() : &f->gameObject();
  const Vector2 from = originNode->transform().position();
  const Vector2 along = transform().up() * e.direction;
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, along, length, worldLayers);
  Vector2 wanted = baseSize;
  if (hit.collider) {
    StartStruggle(e, (length - hit.distance) / length, hit.point);
    wanted = {e.currentSize->x, std::clamp(hit.distance, kShortestBlade, length)};
  } else {
    StopStruggle(e);
  }
  TryResizeSaber(e, wanted);
}

void BaseBlade::TryResizeSaber(const Edge& e, Vector2 wanted) {
  ParticleField* f = e.field->get();
  if (!f) return;
  const float full = maxChargeTime * chargeRatePerSec;
  // Charging shrinks the blade: at 100 per second for 1 second, a charge of 50 gives k = 0.5. The
  // lower bound keeps a tenth of the size at full charge.
  const float k = std::clamp(full > 0.0f ? 1.0f - _charge / full : 1.0f, 0.1f, 1.0f);
  const float r = std::max(reliability(), 1.0f);
  // With base size (1, 10), reliability 10, 4 points left and no charge, the cap is (1, 5). The
  // added point leaves a blade with no ammo some length, and r is at least 1 to keep the division
  // valid.
  const Vector2 max{k * baseSize.x, k * baseSize.y * (CurrentAmmo() + 1.0f) / r};
  if (wanted.y > max.y) wanted = max;
  // Small changes are skipped without updating currentSize, so they add up until the difference
  // passes 0.5: from length 10, 9.6 is ignored and 9.4 is applied.
  if (Vector2::Distance(wanted, *e.currentSize) <= kResizeThreshold) return;
  f->Resize(wanted);
  *e.currentSize = wanted;
}

void BaseBlade::StartStruggle(const Edge& e, float strength, Vector2 at) {
  if (engine::AudioSource* s = e.sound->get()) {
    if (!s->isPlaying()) s->Play();
    // Moves halfway to the target on each call: with default volume 1 and strength 0.6, a volume
    // of 1 becomes 0.8, then 0.7. The spark rate below follows the same rule.
    s->SetVolume(engine::Mathf::Lerp(s->volume(), *e.defaultVolume * strength, 0.5f));
  }
  if (engine::ParticleSystem* p = e.struggle->get()) {
    if (!p->isEmitting()) p->Play();
    p->transform().SetPosition(at);
    const float rate = p->emission.rateOverTime.constantMax;
    p->emission.rateOverTime = engine::Mathf::Lerp(rate, *e.defaultEmission * strength, 0.5f);
  }
}

// Volume and emission rate stay where they were, so the next StartStruggle eases on from those
// levels.
void BaseBlade::StopStruggle(const Edge& e) {
  if (engine::AudioSource* s = e.sound->get(); s && s->isPlaying()) s->Stop();
  if (engine::ParticleSystem* p = e.struggle->get(); p && p->isEmitting()) p->Stop();
}

}  // namespace game
