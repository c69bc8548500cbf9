#include "game/match/WeaponSpawnedManager.h"

#include <algorithm>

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

void WeaponSpawnedManager::DestroyAllWeapon() {
  // Destroying a weapon makes it remove itself from the list: go over a copy.
  auto list = _weaponList;
  for (const auto& w : list)
    if (auto* c = dynamic_cast<engine::Component*>(w.get())) engine::Destroy(&c->gameObject());
}

}  // namespace game
