/*
 * Keeps a mission's progress and taken flag in the preference store and pays its points. Nothing
 * is cached in the object: each getter reads the store under a key made from season, week and
 * order, so those must be set first. The setters write before raising onChange, so listeners read
 * the new value.
 */
#include "game/progression/BattlePassMission.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

namespace game {

std::string BattlePassMission::PrevKey() const {
  return "BattlePass_Season" + std::to_string(season) + "_Week" + std::to_string(weekOrder) + "_OrderInWeek" +
         std::to_string(orderInWeek);
}

int BattlePassMission::Progress() const {
  return engine::PreferenceStore::Current().GetInt(PrevKey() + "_Progress", 0);
}

void BattlePassMission::SetProgress(int value) {
  engine::PreferenceStore::Current().SetInt(PrevKey() + "_Progress", value);
  onChange.Invoke();
}

bool BattlePassMission::IsTook() const { return ProfileStorage::GetBool(PrevKey() + "_IsTooK"); }

void BattlePassMission::SetIsTook(bool took) {
  // The suffix must match the one in IsTook exactly, or a collected mission would read as untaken.
  ProfileStorage::SetBool(PrevKey() + "_IsTooK", took);
  onChange.Invoke();
}

void BattlePassMission::SetMissionProgress(int value) { SetProgress(std::min(value, Amount)); }

void BattlePassMission::AddMissionProgress(int amount) {
  // Both are at most Amount or a match's count, so the sum is done in 64 bits and held.
  int64_t sum = static_cast<int64_t>(Progress()) + amount;
  // With 8 of 10 done, adding 5 gives 13 and stores 10.
  SetProgress(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, Amount)));
}

bool BattlePassMission::TakeReward() {
  if (IsTook() || !CanReward()) return false;
  // Raises onChange at once, so listeners run while the point total is still the old one.
  SetIsTook(true);
  UserData::SetBattlePassPoint(UserData::BattlePassPoint() + PointEarn);
  return true;
}

}  // namespace game
