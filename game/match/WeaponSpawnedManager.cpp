#include "game/match/WeaponSpawnedManager.h"

#include <algorithm>

#include "game/common/IDisintegrateable.h"
#include "game/match/AutoSpawnWeapon.h"
#include "game/weapons/SpawnedWeaponEntry.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponSpawnedManager::Awake() {
  Singleton::Awake();
  if (IsSingletonInstance()) SetCurrent(this);
}

void WeaponSpawnedManager::AddToList(ISpawnedWeapon* weapon) {
  if (!weapon) return;
  for (const auto& w : _weaponList)
    if (w.get() == weapon) return;
  _weaponList.emplace_back(weapon);
  DissolveOldestFree(weapon);
}

void WeaponSpawnedManager::RemoveFromList(ISpawnedWeapon* weapon) {
  // A weapon removing itself while being destroyed already reads as gone: drop every gone entry.
  std::erase_if(_weaponList,
                [weapon](const engine::Ref<ISpawnedWeapon>& w) { return !w || w.get() == weapon; });
}

std::vector<ISpawnedWeapon*> WeaponSpawnedManager::GetCanPickupWeaponList() const {
  std::vector<ISpawnedWeapon*> free;
  for (const auto& w : _weaponList)
    if (w && !w->IsEquipped() && w->CanPickUp()) free.push_back(w.get());
  return free;
}

namespace {

// The weapon its stand made last, still lying where the stand put it: the stand keeps exactly
// one there, so it is part of the map rather than clutter.
bool RestsOnItsStand(const ISpawnedWeapon* w) {
  auto* entry = dynamic_cast<const SpawnedWeaponEntry*>(w);
  Weapon* weapon = entry ? entry->weapon.get() : nullptr;
  engine::GameObject* parent = weapon ? weapon->gameObject().parent() : nullptr;
  auto* stand = parent ? parent->GetComponent<AutoSpawnWeapon>() : nullptr;
  return stand && stand->lastWeapon.get() == weapon && stand->LastWeaponInPlace();
}

}  // namespace

int WeaponSpawnedManager::DissolveOldestFree(const ISpawnedWeapon* spare) {
  std::vector<ISpawnedWeapon*> loose;
  for (ISpawnedWeapon* w : GetCanPickupWeaponList())
    if (!RestsOnItsStand(w)) loose.push_back(w);
  int dissolved = 0;
  // The list is in the order the weapons arrived: the front is the oldest.
  for (size_t i = 0; i < loose.size() && static_cast<int>(loose.size()) - dissolved > MaxFreeWeapon; ++i) {
    if (loose[i] == spare) continue;
    auto* c = dynamic_cast<engine::Component*>(loose[i]);
    auto* d = c ? c->GetComponent<IDisintegrateable>() : nullptr;
    if (!d) continue;
    d->Disintegrate(false);
    ++dissolved;
  }
  return dissolved;
}

void WeaponSpawnedManager::DestroyAllWeapon() {
  // Destroying a weapon makes it remove itself from the list: go over a copy.
  auto list = _weaponList;
  for (const auto& w : list)
    if (auto* c = dynamic_cast<engine::Component*>(w.get())) engine::Destroy(&c->gameObject());
}

}  // namespace game
