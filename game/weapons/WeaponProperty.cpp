/*
 * Looks up a weapon's parameters by type with a linear search and totals their upgrade prices.
 */
#include "game/weapons/WeaponProperty.h"

namespace game {

const WeaponParameter* WeaponProperty::Find(WeaponParameterType type) const {
  for (const auto& p : WeaponParameters)
    if (p.type == type) return &p;
  return nullptr;
}

float WeaponProperty::GetWeaponParameter(WeaponParameterType type, int level) const {
  // Must come before the lookup: GetParameter would clamp -1 to level 0 and return the base value.
  if (level == -1) return 0;
  const WeaponParameter* p = Find(type);
  return p ? p->GetParameter(level) : 0;
}

float WeaponProperty::CoinUpgradeRequire() const {
  float total = 0;
  for (const auto& p : WeaponParameters) total += p.CoinUpgradeRequire();
  return total;
}

}  // namespace game
