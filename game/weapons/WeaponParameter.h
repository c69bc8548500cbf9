#pragma once
#include <string>

#include "engine/core/AnimationCurve.h"
#include "game/weapons/WeaponParameterType.h"

namespace game {

/// One upgradable parameter of a weapon: its value from level 0 to the last level along the
/// catalogue's value curve, and the coin price of each upgrade step along the price curve.
/// A parameter with fewer than three levels cannot be placed on the curves (the formulas would
/// divide by zero), so it behaves as not upgradable: its base value at every level, free.
struct WeaponParameter {
  WeaponParameterType type = WeaponParameterType::Damage;
  /// Value at level 0, and at every level when not upgradable.
  float baseValue = 0;
  bool IsUpgradable = true;
  /// Value at the last level.
  float maxValue = 0;
  /// Number of levels (0 … maxLevel - 1).
  int maxLevel = 10;
  /// Coin price of the first upgrade step (level 0 to 1).
  float baseUpgradeConsume = 0;
  /// Coin price of the last upgrade step.
  float maxUpgradeConsume = 0;

  /// Value at `level` along the catalogue's value curve (the straight line without one).
  float GetParameter(int level) const;
  /// Value at `level` along `curve` (null: the straight line).
  float GetParameter(int level, const engine::AnimationCurve* curve) const;
  /// Coin price of the step from `level` to `level` + 1, along the catalogue's price curve.
  float GetUpgradeConsume(int level) const;
  float GetUpgradeConsume(int level, const engine::AnimationCurve* curve) const;
  /// Coins spent to reach `level` from 0: each step's price truncated, then summed.
  int GetTotalCoinUse(int level) const;
  /// Sum of every step's price (0 when not upgradable).
  float CoinUpgradeRequire() const;
  float additiveValue() const { return maxValue - baseValue; }
  float additiveUpgradeConsume() const { return maxUpgradeConsume - baseUpgradeConsume; }
  /// True when the levels can be placed on the curves (upgradable, three levels or more).
  bool HasLevels() const { return IsUpgradable && maxLevel >= 3; }

  /// The display name of the type ("Fire Rate").
  std::string ToString() const { return WeaponParameterDisplayName(type); }
  /// The value the screens scale this type's bars against.
  float GetMaxParameter() const { return WeaponParameterMaximum(type); }
  /// The value at `level` as shown: two decimals for fire rate, laser time and charge time,
  /// a whole number otherwise (halves round away from zero); "" for an unknown type.
  std::string GetParameterDisplay(int level) const;
};

}  // namespace game
