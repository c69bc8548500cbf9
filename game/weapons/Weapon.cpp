/*
 * Holds the life of a weapon from spawning through being held, hit and dropped to dissolving,
 * along with its parameter levels and refund value. Awake sets default levels and fills the
 * ammunition; Start enters the weapon in the spawned-weapon register. Equip and UnEquip switch the
 * collider's layer, the collisions with the holder and the particle holder together. Stats are
 * looked up on demand from Property by level, so changing ParameterDatas changes them at once.
 * Running out of ammunition leads through FixedUpdate and UnEquip to Disintegrate.
 */
#include "game/weapons/Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "game/data/UserData.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/DamageOnParticle.h"
#include "game/weapons/ISpawnedWeaponRegister.h"
#include "game/weapons/PickupEffects.h"
#include "game/weapons/SpawnedWeaponEntry.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kMaxSpeed = 200.0f;
constexpr float kMaxAngularSpeed = 7000.0f;
constexpr float kDissolveSpeed = 2.0f;
constexpr float kDissolveSeconds = 2.0f;
}  // namespace

// Equip sets the owner and UnEquip leaves it set, so after a drop this still gives the last
// holder. Mine relies on that to recognise its thrower, and damage() keeps that holder's
// multiplier.
SpiderController* Weapon::Spider() {
  return ownerWeaponManager ? ownerWeaponManager->spiderController.get() : nullptr;
}

float Weapon::currentAmmoPercent() {
  int max = MAXAmmo();
  // A weapon without an ammunition capacity reports 0 instead of dividing by zero.
  return max != 0 ? currentAmmo / static_cast<float>(max) : 0.0f;
}

void Weapon::RestoreAmmo() { SetCurrentAmmo(static_cast<float>(MAXAmmo())); }

int Weapon::damage() {
  float multiplier = 1.0f;
  if (SpiderController* holder = Spider()) multiplier = holder->GetTotalDamageMultiplyPercent();
  // The fraction is cut off, not rounded: 15 damage at a multiplier of 1.5 gives 22.
  return static_cast<int>(multiplier * ParameterValue(WeaponParameterType::Damage));
}

int Weapon::MAXAmmo() { return static_cast<int>(ParameterValue(WeaponParameterType::Ammo)); }
float Weapon::accurate() { return ParameterValue(WeaponParameterType::Accurate); }
float Weapon::shootingRate() { return ParameterValue(WeaponParameterType::ShootingRate); }
float Weapon::recoil() { return ParameterValue(WeaponParameterType::Recoil); }

void Weapon::Awake() {
  // Starts with every parameter at level 0; whoever spawns the weapon can call SetParameter again
  // afterwards. References already set are kept below, and only the empty ones are searched for.
  SetParameter(DefaultParameterDatas());
  if (!_pickupEffects) _pickupEffects = GetComponentInChildren<PickupEffects>(true);
  if (!phaseInEffect) phaseInEffect = GetComponentInChildren<PhaseInEffect>(true);
  if (!_cameraImpulse) _cameraImpulse = GetComponent<engine::ImpulseSource>();
  if (!weaponBody) weaponBody = GetComponent<engine::Rigidbody2D>();
  if (!weaponCollider) weaponCollider = GetComponentInChildren<engine::Collider2D>(true);
}

void Weapon::Start() {
  if (ISpawnedWeaponRegister* registry = ISpawnedWeaponRegister::Current()) {
    // The entry is created once and reused, so a repeated Start does not add a second component.
    if (!_spawnedEntry) {
      _spawnedEntry = gameObject().AddComponent<SpawnedWeaponEntry>();
      _spawnedEntry->weapon = this;
    }
    registry->AddToList(_spawnedEntry.get());
  }
  CanPickUp = true;
}

void Weapon::OnDestroy() {
  if (ISpawnedWeaponRegister* registry = ISpawnedWeaponRegister::Current())
    if (_spawnedEntry) registry->RemoveFromList(_spawnedEntry.get());
}

void Weapon::FixedUpdate() {
  if (weaponBody && weaponBody->bodyType() != engine::RigidbodyType2D::Static) {
    Vector2 v = weaponBody->velocity();
    // Halves the excess each step rather than cutting it off: a speed of 300 becomes 250, then
    // 225. Spin is clamped outright.
    if (v.magnitude() > kMaxSpeed)
      weaponBody->SetVelocity(Vector2::Lerp(v, v.normalized() * kMaxSpeed, 0.5f));
    weaponBody->SetAngularVelocity(
        std::clamp(weaponBody->angularVelocity(), -kMaxAngularSpeed, kMaxAngularSpeed));
  }
  // An empty weapon is thrown away by itself; one whose holder vanished goes with it.
  if (equipped && currentAmmo <= 0.0f && ownerWeaponManager) ownerWeaponManager->ThrowWeapon();
  if (equipped && !ownerWeaponManager) scene().Destroy(&gameObject());
}

void Weapon::SetParameter(const std::vector<WeaponParameterData>& parameterDatas) {
  // An empty list means level 0 for everything, not no parameters. SetProperty is virtual and
  // refills the ammunition here, so changing parameters in play also reloads the weapon.
  ParameterDatas = parameterDatas.empty() ? DefaultParameterDatas() : parameterDatas;
  SetProperty();
}

void Weapon::SetProperty() { SetCurrentAmmo(static_cast<float>(MAXAmmo())); }

namespace {
void IgnoreHolder(engine::Collider2D* weaponCollider, WeaponManager* manager, bool ignore) {
  // Without a health system there are no fighter colliders to look up, and the collisions stay as
  // they are.
  if (!weaponCollider || !manager || !manager->healthSystem) return;
  for (engine::Collider2D* c : manager->healthSystem->GetComponentsInChildren<engine::Collider2D>(true))
    engine::Physics2D::IgnoreCollision(*weaponCollider, *c, ignore);
}

// The holder's whole fighter: the object carrying its controller, or else the manager's root.
engine::GameObject* HolderObject(WeaponManager* manager) {
  if (!manager) return nullptr;
  if (manager->spiderController) return &manager->spiderController->gameObject();
  return &manager->transform().root()->gameObject();
}
}  // namespace

void Weapon::Equip(WeaponManager* weaponManager) {
  // A second Equip is ignored, so the owner cannot change without an UnEquip in between; otherwise
  // the first holder's colliders would stay ignored.
  if (equipped) return;
  equipped = true;
  ownerWeaponManager = weaponManager;
  if (weaponCollider) weaponCollider->gameObject().SetLayer(engine::LayerMask::NameToLayer("Weapon"));
  IgnoreHolder(weaponCollider.get(), weaponManager, true);
  DamageOnParticle::SetHolderOfAll(gameObject(), HolderObject(weaponManager));
  if (equipSound) equipSound->Play();
  OnPickup.Invoke();
}

void Weapon::UnEquip() {
  if (!equipped) return;
  if (weaponCollider) weaponCollider->gameObject().SetLayer(engine::LayerMask::NameToLayer("Pickup"));
  // Needs the same manager that Equip was given, to restore exactly the collisions turned off
  // there.
  IgnoreHolder(weaponCollider.get(), ownerWeaponManager.get(), false);
  DamageOnParticle::SetHolderOfAll(gameObject(), nullptr);
  // Must be cleared before Disintegrate, which would otherwise ask the manager to unequip a weapon
  // that is already leaving the hand.
  equipped = false;
  if (currentAmmo <= 0.0f) Disintegrate(false);
}

void Weapon::OnThrow(Vector2) { UnEquip(); }

void Weapon::Use(bool) {}

// Lets each hit count once per frame, even when it arrives through several colliders or through
// both Damage and Impact. Returns false for a null or repeated info.
bool Weapon::TakeOncePerFrame(const DamageInformationPtr& info) {
  if (!info) return false;
  if (std::find(damageInfos.begin(), damageInfos.end(), info) != damageInfos.end()) return false;
  // The first hit of a frame schedules the clearing for all of them. The Ref is checked there
  // because the weapon may be gone by the end of the frame.
  if (damageInfos.empty()) {
    engine::Ref<Weapon> self(this);
    scene().AtEndOfFrame([self] {
      if (self) self->damageInfos.clear();
    });
  }
  damageInfos.push_back(info);
  return true;
}

void Weapon::Impact(const DamageInformationPtr& info, SpiderController*) {
  if (!TakeOncePerFrame(info)) return;
  if (_pickupEffects) _pickupEffects->StopFloat();
  Vector2 force(info->force.x, info->force.y);
  // The holder takes the whole force, while the weapon's own body gets a tenth of it at the point
  // of the hit.
  if (equipped && ownerWeaponManager) ownerWeaponManager->AbsorbImpact(force, info->stun);
  if (weaponBody)
    weaponBody->AddForceAtPosition(force / 10.0f, Vector2(info->point.x, info->point.y),
                                   engine::ForceMode2D::Impulse);
}

void Weapon::Damage(const DamageInformationPtr& info, SpiderController* attacker) { Impact(info, attacker); }

void Weapon::Disintegrate(bool isStatic) {
  if (_pickupEffects) _pickupEffects->StopFloat();
  if (isDissolving) return;
  // Set before the hand lets go: unequipping an empty weapon calls Disintegrate again, and this
  // flag ends that second call.
  isDissolving = true;
  if (dissolveSound) dissolveSound->Play();
  if (equipped && ownerWeaponManager) ownerWeaponManager->UnEquipWeapon();
  if (isStatic && weaponBody) weaponBody->SetBodyType(engine::RigidbodyType2D::Static);
  if (phaseInEffect) phaseInEffect->StartDissolve(kDissolveSpeed);
  // The object outlives this call by two seconds so the dissolve can be seen; code running
  // meanwhile can test isDissolving.
  scene().Destroy(&gameObject(), kDissolveSeconds);
  CanPickUp = false;
}

void Weapon::SetCurrentAmmo(float value, bool countAsShots) {
  float old = currentAmmo;
  currentAmmo = value;
  // Sent after the new value is stored, since the percentage is computed from it, and sent even if
  // nothing changed.
  OnAmmoChange.Invoke(currentAmmoPercent());
  // Only ammunition used counts as shots: a refill (the ammunition item) takes none back, or a
  // level's "shoot" challenge would run backwards.
  if (countAsShots && value < old && ownerWeaponManager && ownerWeaponManager->spiderController &&
      ownerWeaponManager->spiderController->stat)
    ownerWeaponManager->spiderController->stat->shoot += static_cast<int>(std::lround(old - value));
}

int Weapon::GetLevelOfParameter(WeaponParameterType type) const {
  for (const auto& d : ParameterDatas)
    if (d.type == type) return d.level;
  // A type missing from the list counts as level 0.
  return 0;
}

float Weapon::ParameterValue(WeaponParameterType type) const {
  return Property.GetWeaponParameter(type, GetLevelOfParameter(type));
}

Vector2 Weapon::GetPosition() const { return transform().position(); }

// --- records and refund ---

std::vector<WeaponParameterData> Weapon::DefaultParameterDatas(const WeaponProperty& property) {
  std::vector<WeaponParameterData> out;
  for (const auto& p : property.WeaponParameters) out.push_back({p.type, 0});
  return out;
}

std::vector<WeaponParameterData> Weapon::PrefGetWeaponParameterDatas(const WeaponProperty& property,
                                                                     const WeaponIdentifier& identifier) {
  std::vector<WeaponParameterData> out;
  for (const auto& p : property.WeaponParameters)
    out.push_back({p.type, identifier.GetLevelParameter(p.type)});
  return out;
}

std::vector<WeaponParameterData> Weapon::GetWeaponParameterDatasForLevelPlaying(
    const WeaponProperty& property) {
  int level = UserData::CurrentLevel();
  // Both bounds rise with the player's level: level 60 gives 1 and 3, level 250 gives the caps 2
  // and 11. The low bound stays below the high one at every level. Each parameter is rolled
  // separately.
  int low = std::clamp(level / 50, 0, 2);
  int high = std::clamp(level / 20, 1, 11);
  std::vector<WeaponParameterData> out;
  for (const auto& p : property.WeaponParameters) out.push_back({p.type, engine::Random::Range(low, high)});
  return out;
}

int Weapon::GetCoinRefund(const WeaponProperty& property, const WeaponIdentifier& identifier) {
  double total = static_cast<double>(identifier.currencyWeapon.value);
  for (const auto& p : property.WeaponParameters)
    total += p.GetTotalCoinUse(identifier.GetLevelParameter(p.type));
  // Half of the weapon's price plus all coins spent on its levels, rounded down: 100 and 51 give
  // 75.
  return static_cast<int>(total * 0.5);
}

std::vector<WeaponParameterData> Weapon::DefaultParameterDatas() const {
  return DefaultParameterDatas(Property);
}
std::vector<WeaponParameterData> Weapon::PrefGetWeaponParameterDatas() const {
  return PrefGetWeaponParameterDatas(Property, Identifier);
}
// The argument is ignored; the level comes from UserData.
std::vector<WeaponParameterData> Weapon::GetWeaponParameterDatasForLevelPlaying(int) const {
  return GetWeaponParameterDatasForLevelPlaying(Property);
}
int Weapon::GetCoinRefund() const { return GetCoinRefund(Property, Identifier); }

void Weapon::PrefRefundWeapon() {
  // The coins are worked out from the identifier's levels, so they are paid before the
  // identifier's own refund step runs.
  UserData::SetCoin(UserData::Coin() + GetCoinRefund());
  Identifier.PrefRefundWeapon(Property.WeaponParameters);
}

}  // namespace game
