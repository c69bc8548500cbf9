#pragma once
#include "game/weapons/WeaponParameterType.h"

namespace game {

/// The level (0-based) in force for one parameter of one weapon instance.
struct WeaponParameterData {
  WeaponParameterType type = WeaponParameterType::Damage;
  int level = 0;

  friend bool operator==(const WeaponParameterData&, const WeaponParameterData&) = default;
};

}  // namespace game
