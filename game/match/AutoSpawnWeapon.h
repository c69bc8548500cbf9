#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/match/PreSpawnEffect.h"

namespace game {

class Weapon;

/// A fixed weapon stand: keeps one given catalogue weapon available at its place. Every
/// `spawnDelay` seconds it checks whether its last weapon has been taken (gone, or carried at
/// least `distanceRespawn` away) and if so makes a new one, lying flat as its child, inactive
/// behind the pre-spawn effect for 3 s.
class AutoSpawnWeapon : public engine::Component, public IAutoSpawnWeaponSwitch {
 public:
  static constexpr float kLyingRotation = -90.0f;

  /// Catalogue id of the weapon kept here.
  int weaponID = 0;
  /// Seconds between checks.
  float spawnDelay = 5.0f;
  /// The last weapon counts as taken once it is at least this far from the stand.
  float distanceRespawn = 20.0f;
  /// The last weapon made here.
  engine::Ref<Weapon> lastWeapon;
  /// The stand is on.
  bool CanSpawn = false;
  std::string preSpawnFX = kPreSpawnFxWeapon;
  /// Game time of the last spawn.
  float lastTimeSpawn = 0.0f;

  void SetCanSpawn(bool canSpawn) override { CanSpawn = canSpawn; }
  /// The last weapon still lies within `distanceRespawn` of the stand.
  bool LastWeaponInPlace() const;

  void Update() override;

 private:
  engine::Sequence StandSequence();
  bool warnedNoTemplate_ = false;
};

}  // namespace game
