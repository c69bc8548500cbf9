/*
 * Decides whether one battle-pass reward may be taken, grants it through UserData and remembers
 * that in ProfileStorage. TakeReward runs the checks, stores the flag, grants by type and then
 * raises OnTakeReward, which the item showing the reward listens to.
 */
#include "game/progression/BattlePassReward.h"

#include "engine/core/Log.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "game/progression/BattlePassManager.h"

namespace game {

// Season 3, level 4, order 1 gives "BattlePass_Season3_Reward_Level4_Order1". The taken flag is
// stored under this key plus "_IsTook", so after a change of format the flags stored earlier are
// no longer found.
std::string BattlePassReward::PrevKey() const {
  return "BattlePass_Season" + std::to_string(season) + "_Reward_Level" + std::to_string(level) + "_Order" +
         std::to_string(orderInLevel);
}

bool BattlePassReward::CanReward() const { return UserData::BattlePassLevel() >= level; }

bool BattlePassReward::IsTook() const { return ProfileStorage::GetBool(PrevKey() + "_IsTook"); }

void BattlePassReward::SetIsTook(bool took) { ProfileStorage::SetBool(PrevKey() + "_IsTook", took); }

bool BattlePassReward::TakeReward() {
  if (!CanReward() || IsTook()) return false;
  if (Origin == RewardOrigin::Paid && !BattlePassManager::IsUpgradePass()) return false;
  SetIsTook(true);
  switch (type) {
    case RewardType::Outfit:
      UserData::UnlockEquipment(outfitType, outfitID);
      break;
    case RewardType::Weapon:
      UserData::UnlockWeapon(weaponID);
      break;
    case RewardType::Currency:
      UserData::EarnCurrency(currencyReward);
      break;
    // An empty reward grants nothing but is still flagged, logged and announced, and the call
    // returns true.
    case RewardType::None:
      break;
  }
  engine::Log::Info("Collect Reward BattlePass: Origin:" + OriginName(Origin) +
                    " Level:" + std::to_string(level));
  OnTakeReward.Invoke();
  return true;
}

std::string BattlePassReward::TypeName(RewardType type) {
  switch (type) {
    case RewardType::None:
      return "None";
    case RewardType::Currency:
      return "Currency";
    case RewardType::Weapon:
      return "Weapon";
    case RewardType::Outfit:
      return "Outfit";
  }
  return "";
}

std::optional<BattlePassReward::RewardType> BattlePassReward::ParseType(const std::string& name) {
  // A new type must join this list as well as the switch in TypeName, or its name will not parse.
  for (RewardType t : {RewardType::None, RewardType::Currency, RewardType::Weapon, RewardType::Outfit})
    if (TypeName(t) == name) return t;
  return std::nullopt;
}

}  // namespace game
