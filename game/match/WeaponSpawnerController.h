#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRegistry.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/match/PreSpawnEffect.h"
#include "game/match/SpawnPointBag.h"

namespace game {

class CatalogueWeapon;
class Weapon;

/// The weapon spawner of a map; its children are the weapon spawn points, dealt as a shuffle
/// bag. While on, it puts a weapon drawn for the player's level at a spawn point every
/// `spawnDelay` seconds, the pause growing by 1 s per spawn from 4 s up to 10 s, as long as
/// fewer than the spawned-weapon manager's cap of free weapons lie around. A weapon appears
/// lying flat 3 s after its pre-spawn effect, with parameter levels drawn for the level.
class WeaponSpawnerController : public engine::Component, public IWeaponSpawnSwitch {
 public:
  static constexpr float kMinSpawnDelay = 4.0f;
  static constexpr float kMaxSpawnDelay = 10.0f;
  /// Spawned weapons lie flat: turned by this many degrees.
  static constexpr float kLyingRotation = -90.0f;
  /// While the free-weapon cap holds spawning back, a weapon that has lain free this many
  /// seconds dissolves to make room: weapons left where no fighter gets to them (on a platform
  /// top nobody climbs) would otherwise stop every spawn for the rest of the level.
  static constexpr float kStaleFreeSeconds = 20.0f;

  /// Catalogue weapons that may be drawn (the catalogue's spawn list, set at the fight's start).
  std::vector<const CatalogueWeapon*> weaponList;
  /// The spot for the player's own weapon; the map's "WeaponPrimary" when not set.
  engine::Ref<engine::GameObject> primary;
  /// Effect template shown at the spot when a spawn starts.
  std::string preSpawnFX = kPreSpawnFxWeapon;
  /// Periodic spawning is on.
  bool canSpawn = false;
  /// Kept for the template; nothing reads it.
  int lastSpawnIndex = -1;
  /// Game time of the last periodic spawn.
  float lastSpawnTime = 0.0f;
  /// The spawn points not yet used since the bag was filled.
  SpawnPointBag bag;
  /// Seconds between periodic spawns.
  float spawnDelay = kMinSpawnDelay;

  /// Switches periodic spawning and resets the pause to 4 s.
  void StartSpawn(bool isSpawn) override;
  void SetWeaponList(const std::vector<CatalogueWeapon*>& list) override;
  /// Draws a weapon whose catalogue index lies in the level's window among `weaponList` and
  /// spawns it at the next point of the bag. With no buildable weapon in the window it logs
  /// once and spawns nothing.
  void SpawnRandomWeapon() override;
  /// Takes point 0 out of the current bag and spawns `weapon` at the primary spot with the
  /// given levels.
  void SpawnPrimary(const CatalogueWeapon* weapon,
                    const std::vector<WeaponParameterData>& weaponParameterDatas) override;

  /// The catalogue index window [low, high] of the weapons that spawn at `level`.
  static std::pair<int, int> LevelWindow(int level);
  /// The weapons of `list` in the window of `level` that have a template in `templates`.
  static std::vector<const CatalogueWeapon*> Candidates(const std::vector<const CatalogueWeapon*>& list,
                                                        int level, const engine::TemplateRegistry& templates);

  /// Builds the bag from the spawn points.
  void Awake() override;
  /// Hides the spawn points' markers.
  void OnEnable() override;
  void Update() override;

 private:
  engine::Sequence SpawnWeaponSequence(int weaponId, std::vector<WeaponParameterData> levels,
                                       engine::Vector2 position);
  engine::Vector2 PrimaryPosition();
  // Notes since when each weapon has lain free; dissolves the longest-lying one once it has
  // lain kStaleFreeSeconds.
  void ClearStaleWeapon(float now);
  std::vector<std::pair<engine::Ref<Weapon>, float>> freeSince_;
  bool warnedEmptyWindow_ = false;
};

}  // namespace game
