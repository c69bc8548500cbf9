#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/weapons/WeaponIdentifier.h"
#include "game/weapons/WeaponParameterData.h"
#include "game/weapons/WeaponProperty.h"

namespace game {

/// A weapon of the catalogue: its entry, its parameters, its gun family and the whole content
/// file (the weapon template's values). The parameter-level records and the refund work on it
/// until the in-scene weapon takes them over.
class CatalogueWeapon {
 public:
  /// The gun family that builds it ("RifleGun", "Shotgun", "Blade", "Grenade", ...).
  std::string kind;
  WeaponIdentifier identifier;
  WeaponProperty property;
  /// Full path of the content file.
  std::string file;
  engine::Json json;

  /// One record per parameter, in list order, each at level 0.
  std::vector<WeaponParameterData> DefaultParameterDatas() const;
  /// One record per parameter at the level stored for this weapon (the player's own weapon).
  std::vector<WeaponParameterData> PrefGetWeaponParameterDatas() const;
  /// One record per parameter at a level drawn for the arena's weapons: uniformly from
  /// a … b - 1 with a = L / 50 clamped to 0..2 and b = L / 20 clamped to 1..11, L being the
  /// player's current level. The argument is not used.
  std::vector<WeaponParameterData> GetWeaponParameterDatasForLevelPlaying(int currentPlayingLevel) const;
  /// Half of (price amount + coins spent on upgrades), truncated; the price counts as coins
  /// whatever its currency.
  int GetCoinRefund() const;
  /// Pays the refund into the coin balance, then marks the weapon not owned and its levels 0.
  void PrefRefundWeapon();
};

}  // namespace game
