#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/Singleton.h"

namespace game {

/// What the spawned-weapon register reads of a weapon. The weapon base implements it and adds
/// itself to the register once first active, and removes itself when destroyed.
class ISpawnedWeapon {
 public:
  virtual ~ISpawnedWeapon() = default;
  /// Held by a fighter.
  virtual bool IsEquipped() const = 0;
  /// Lying free and allowed to be picked up.
  virtual bool CanPickUp() const = 0;
};

/// The register of every weapon instance in the scene and the cap on free weapons lying around
/// that the weapon spawner respects.
class WeaponSpawnedManager : public Singleton<WeaponSpawnedManager> {
 public:
  std::vector<engine::Ref<ISpawnedWeapon>> _weaponList;
  /// Cap on weapons that can be picked up.
  int MaxWeapon = 3;

  /// Adds the weapon unless listed.
  void AddToList(ISpawnedWeapon* weapon);
  /// Removes it when listed.
  void RemoveFromList(ISpawnedWeapon* weapon);
  /// A copy of the list (entries may be gone).
  std::vector<engine::Ref<ISpawnedWeapon>> GetWeaponList() const { return _weaponList; }
  /// The weapons not held and allowed to be picked up, in list order (fighters fetch the
  /// nearest of them).
  std::vector<ISpawnedWeapon*> GetCanPickupWeaponList() const;
  /// Fewer than MaxWeapon weapons can be picked up.
  bool CanSpawn() const { return static_cast<int>(GetCanPickupWeaponList().size()) < MaxWeapon; }
  /// Destroys every listed weapon.
  void DestroyAllWeapon();

  bool wantsUpdates() const override { return false; }
};

}  // namespace game
