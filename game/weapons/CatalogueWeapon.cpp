/*
 * Builds the parameter-level records of a catalogue weapon and pays its refund. The three builders
 * walk the same parameter list and differ only in where the level comes from.
 */
#include "game/weapons/CatalogueWeapon.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/UserData.h"

namespace game {

std::vector<WeaponParameterData> CatalogueWeapon::DefaultParameterDatas() const {
  std::vector<WeaponParameterData> out;
  for (const auto& p : property.WeaponParameters) out.push_back({p.type, 0});
  return out;
}

std::vector<WeaponParameterData> CatalogueWeapon::PrefGetWeaponParameterDatas() const {
  std::vector<WeaponParameterData> out;
  for (const auto& p : property.WeaponParameters)
    out.push_back({p.type, identifier.GetLevelParameter(p.type)});
  return out;
}

std::vector<WeaponParameterData> CatalogueWeapon::GetWeaponParameterDatasForLevelPlaying(int) const {
  int level = UserData::CurrentLevel();
  // Level 100 gives low 2 and high 5, so levels 2 to 4 are drawn; level 10 gives 0 and 1, so only
  // 0.
  int low = std::clamp(level / 50, 0, 2);
  int high = std::clamp(level / 20, 1, 11);
  std::vector<WeaponParameterData> out;
  for (const auto& p : property.WeaponParameters) out.push_back({p.type, engine::Random::Range(low, high)});
  return out;
}

int CatalogueWeapon::GetCoinRefund() const {
  double total = static_cast<double>(identifier.currencyWeapon.value);
  for (const auto& p : property.WeaponParameters)
    total += p.GetTotalCoinUse(identifier.GetLevelParameter(p.type));
  // A price of 100 plus 55 spent on upgrades refunds 77.
  return static_cast<int>(total * 0.5);
}

void CatalogueWeapon::PrefRefundWeapon() {
  // Must come first: the refund is computed from the stored levels, which the next call resets.
  UserData::SetCoin(UserData::Coin() + GetCoinRefund());
  identifier.PrefRefundWeapon(property.WeaponParameters);
}

}  // namespace game
