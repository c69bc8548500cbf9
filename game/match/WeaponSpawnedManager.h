#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/Singleton.h"
#include "game/weapons/ISpawnedWeaponRegister.h"

namespace game {

/// The register of every weapon instance in the scene, the cap on free weapons lying around
/// that the weapon spawner respects, and a hard cap on free weapons of any origin: weapon
/// stands refill whatever is carried away and fallen fighters drop theirs, so a new weapon
/// beyond `MaxFreeWeapon` makes the oldest free one dissolve.
class WeaponSpawnedManager : public Singleton<WeaponSpawnedManager>, public ISpawnedWeaponRegister {
 public:
  std::vector<engine::Ref<ISpawnedWeapon>> _weaponList;
  /// Cap on weapons that can be picked up.
  int MaxWeapon = 3;
  /// Most weapons lying free at once; a weapon resting on its stand does not count.
  int MaxFreeWeapon = 6;

  /// Adds the weapon unless listed, then dissolves the oldest free weapons beyond MaxFreeWeapon
  /// (never the one just added).
  void AddToList(ISpawnedWeapon* weapon) override;
  /// Removes it when listed.
  void RemoveFromList(ISpawnedWeapon* weapon) override;
  /// A copy of the list (entries may be gone).
  std::vector<engine::Ref<ISpawnedWeapon>> GetWeaponList() const { return _weaponList; }
  /// The weapons not held and allowed to be picked up, in list order (fighters fetch the
  /// nearest of them).
  std::vector<ISpawnedWeapon*> GetCanPickupWeaponList() const override;
  /// Fewer than MaxWeapon weapons can be picked up.
  bool CanSpawn() const { return static_cast<int>(GetCanPickupWeaponList().size()) < MaxWeapon; }
  /// Destroys every listed weapon.
  void DestroyAllWeapon();
  /// Dissolves the oldest free weapons, other than `spare` and those resting on their stand,
  /// until at most MaxFreeWeapon such weapons lie free; returns how many it dissolved.
  int DissolveOldestFree(const ISpawnedWeapon* spare);

  /// Registers as the singleton and as the register the weapons report to.
  void Awake() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
