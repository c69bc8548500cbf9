/*
 * Refills a weapon stand from a polled timer. Update goes through its refusals in order and starts
 * StandSequence, which builds the weapon hidden and shows it after the effect. The two share
 * lastWeapon, which is set before the wait, so a weapon still hidden already counts as in place.
 */
#include "game/match/AutoSpawnWeapon.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/data/GameData.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplateName.h"

namespace game {

bool AutoSpawnWeapon::LastWeaponInPlace() const {
  if (!lastWeapon) return false;
  return engine::Vector2::Distance(lastWeapon->GetPosition(), transform().position()) < distanceRespawn;
}

void AutoSpawnWeapon::Update() {
  if (!CanSpawn) return;
  const float now = engine::Time::time();
  // The clock moves only on a spawn. With a 5 s delay and a spawn at 10, a weapon taken at 12 is
  // replaced at 15, one taken at 30 on the next update.
  if (now < lastTimeSpawn + spawnDelay) return;
  if (LastWeaponInPlace()) return;
  if (!GameData::GetWeapon(weaponID)) return;
  if (!scene().templates().Has(WeaponTemplateName(weaponID))) {
    if (!warnedNoTemplate_)
      engine::Log::Warn(name() + ": weapon " + std::to_string(weaponID) + " has no template");
    warnedNoTemplate_ = true;
    return;
  }
  lastTimeSpawn = now;
  StartSequence(StandSequence());
}

engine::Sequence AutoSpawnWeapon::StandSequence() {
  const engine::Vector2 at = transform().position();
  ShowPreSpawnFX(scene(), preSpawnFX, at);
  engine::GameObject* o =
      scene().Instantiate(WeaponTemplateName(weaponID), at, kLyingRotation, &gameObject());
  Weapon* weapon = o ? o->GetComponent<Weapon>() : nullptr;
  if (!weapon) {
    if (o) engine::Destroy(o);
    co_return;
  }
  o->SetActive(false);
  lastWeapon = weapon;
  co_await engine::WaitSeconds(kPreSpawnSeconds);
  if (lastWeapon) lastWeapon->gameObject().SetActive(true);
}

}  // namespace game
