#pragma once
#include <vector>

#include "game/weapons/WeaponParameterData.h"

namespace game {

class CatalogueWeapon;

// The switches a map throws on its spawners. The spawner components (enemy, item, weapon
// spawners and weapon stands) implement these; a map finds the first of each in its own
// hierarchy when a switch is thrown. A map template builds a spawner from the template
// "Spawner/Enemy", "Spawner/Item", "Spawner/Weapon" or "Spawner/WeaponStand" when one is
// registered, and gives it the spawn points as children.

/// The enemy spawner as the map drives it.
class IEnemySpawnSwitch {
 public:
  virtual ~IEnemySpawnSwitch() = default;
  /// Sets whether the spawner makes enemies.
  virtual void StartSpawn(bool canSpawn) = 0;
};

/// The item spawner as the map drives it.
class IItemSpawnSwitch {
 public:
  virtual ~IItemSpawnSwitch() = default;
  /// Restarts the spawn clock at the current game time and sets whether it spawns.
  virtual void StartSpawn(bool canSpawn) = 0;
};

/// The weapon spawner as the map drives it.
class IWeaponSpawnSwitch {
 public:
  virtual ~IWeaponSpawnSwitch() = default;
  /// Sets whether periodic spawning runs and resets the pause between spawns to 4 s.
  virtual void StartSpawn(bool canSpawn) = 0;
  /// Replaces the weapons that may be drawn: catalogue entries, built from their templates when
  /// they spawn (the catalogue keeps them for the whole run).
  virtual void SetWeaponList(const std::vector<CatalogueWeapon*>& weaponList) = 0;
  /// Spawns one weapon drawn for the player's level at a spawn point.
  virtual void SpawnRandomWeapon() = 0;
  /// Spawns the player's own weapon at the primary spot with the given parameter levels.
  virtual void SpawnPrimary(const CatalogueWeapon* weapon,
                            const std::vector<WeaponParameterData>& weaponParameterDatas) = 0;
};

/// A fixed weapon stand as the map drives it.
class IAutoSpawnWeaponSwitch {
 public:
  virtual ~IAutoSpawnWeaponSwitch() = default;
  /// Switches the stand on.
  virtual void SetCanSpawn(bool canSpawn) = 0;
};

}  // namespace game
