#pragma once
#include <vector>

#include "game/weapons/WeaponParameter.h"

namespace game {

/// The parameters a weapon has and their ranges. A weapon has a parameter only if its type is
/// in this list.
struct WeaponProperty {
  std::vector<WeaponParameter> WeaponParameters;

  /// The value at `level` of the first parameter of that type; 0 for level -1 and for a type
  /// the list does not hold.
  float GetWeaponParameter(WeaponParameterType type, int level) const;
  /// The first parameter of that type, or null.
  const WeaponParameter* Find(WeaponParameterType type) const;
  /// Sum of every parameter's full upgrade price.
  float CoinUpgradeRequire() const;
};

}  // namespace game
