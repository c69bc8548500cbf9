#include "game/weapons/CatalogueWeapon.h"

#include "game/data/UserData.h"
#include "game/weapons/Weapon.h"

namespace game {

std::vector<WeaponParameterData> CatalogueWeapon::DefaultParameterDatas() const {
  return Weapon::DefaultParameterDatas(property);
}

std::vector<WeaponParameterData> CatalogueWeapon::PrefGetWeaponParameterDatas() const {
  return Weapon::PrefGetWeaponParameterDatas(property, identifier);
}

std::vector<WeaponParameterData> CatalogueWeapon::GetWeaponParameterDatasForLevelPlaying(int) const {
  return Weapon::GetWeaponParameterDatasForLevelPlaying(property);
}

int CatalogueWeapon::GetCoinRefund() const { return Weapon::GetCoinRefund(property, identifier); }

void CatalogueWeapon::PrefRefundWeapon() {
  UserData::SetCoin(UserData::Coin() + GetCoinRefund());
  identifier.PrefRefundWeapon(property.WeaponParameters);
}

}  // namespace game
