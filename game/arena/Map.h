#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds2D.h"
#include "game/weapons/WeaponParameterData.h"

namespace game {

class CatalogueWeapon;
struct MapStyle;

/// An arena: the root of a map template. Its ground pieces, bounds, spawners and weapon stands
/// are found among its children when needed, so a map is all data and switches.
class Map : public engine::Component {
 public:
  /// Map id; the map pools and the catalogue look maps up by it.
  int id = 0;
  /// Part of the easy pool used for the first levels.
  bool easyMap = false;
  /// Style index for previews; nothing in the game reads it.
  int test = 0;

  /// The playable area: centred between the bounds markers, sized max - min (an empty box at
  /// the map's position when it has no bounds).
  engine::Bounds2D GetLevelBound() const;
  /// A random player spawn point (the map's position when it has no player spawner).
  engine::Vector2 GetPlayerSpawnPosition() const;
  /// Colours every ground with the style and shows the style's background and weathers.
  void SetStyle(const MapStyle& style);

  /// Switches the enemy spawner.
  void StartSpawnEnemy(bool isSpawn);
  /// Restarts the item spawner's clock and switches it.
  void StartSpawnItem(bool start);
  /// Switches the weapon spawner on with a 4 s pause, whatever `isStart` says: once on, weapons
  /// keep spawning until the map goes.
  void StartSpawnWeapon(bool isStart);
  /// Replaces the catalogue weapons the weapon spawner draws from.
  void SetSpawnWeaponList(const std::vector<CatalogueWeapon*>& weaponList);
  /// Two random weapons at the fight's start; nothing when the map has no weapon spawner.
  void SpawnWeaponFirst();
  void SpawnPrimaryWeapon(const CatalogueWeapon* weapon,
                          const std::vector<WeaponParameterData>& weaponParameterDatas);
  /// Switches on every weapon stand of the map.
  void StartAutoSpawnWeapon();
  /// Decals belong to the decal manager; nothing to do here.
  void ClearDecals() {}

  /// Draws a weather for the arena.
  void Start() override;
  /// Switches the weather off.
  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }

 private:
  template <class T>
  T* FindSwitch(const char* what) const;
};

}  // namespace game
