/*
 * Holds the loaded season and applies the pass's rules for progress, upgrading and collecting.
 * Each LoadData overload ends in the one that takes a BattlePassData, which numbers the rewards
 * and missions, works out the open weeks, stores the result and raises OnLoaded. Progress then
 * reaches only missions in the available list, and the collect methods check the upgrade before
 * paying. Points and the upgrade date are kept in UserData, apart from the season object, so
 * loading again does not reset them.
 */
#include "game/progression/BattlePassManager.h"

#include "engine/core/Log.h"
#include "game/common/GameClock.h"
#include "game/data/UserData.h"

namespace game {
namespace {

struct PassState {
  BattlePassData data;
  bool loaded = false;
};

// The state is created on first use, so callers do not depend on the initialization order of
// globals.
PassState& Pass() {
  static PassState state;
  return state;
}

std::string DayMonth(DateTime day) { return std::to_string(day.Day()) + "/" + std::to_string(day.Month()); }

}  // namespace

void BattlePassManager::LoadData() { LoadData(engine::Content::Path("battlepass.json")); }

void BattlePassManager::LoadData(const std::string& file) { LoadData(BattlePassData::Load(file)); }

void BattlePassManager::LoadData(BattlePassData data) {
  const int season = BattlePassData::battlePassSeason();
  SetupRewards(data, season);
  SetupMissions(data, season);
  CheckWeek(data);
  // Setup is finished before this move, and OnLoaded comes last so that listeners read the new
  // season. The raw pointers in availableMissionList survive the move because the missions stay
  // where they are on the heap. The previous season's missions are destroyed here, so whoever
  // holds pointers to them must let go on OnLoaded.
  Pass().data = std::move(data);
  Pass().loaded = true;
  OnLoaded.Invoke();
}

// Destroys the missions and rewards without raising OnLoaded, so no pointer to them may be used
// afterwards.
void BattlePassManager::Clear() { Pass() = PassState{}; }

bool BattlePassManager::IsLoaded() { return Pass().loaded; }

BattlePassData& BattlePassManager::battlePassData() { return Pass().data; }

void BattlePassManager::SetupRewards(BattlePassData& data, int season) {
  using Origin = BattlePassReward::RewardOrigin;
  for (size_t i = 0; i < data.battlePassRewardsLevels.size(); ++i) {
    BattlePassRewardLevel& entry = data.battlePassRewardsLevels[i];
    // Levels count from 0: the first entry in the file is level 0 and the thirtieth is level 29.
    entry.level = static_cast<int>(i);
    const std::pair<BattlePassReward*, Origin> rewards[] = {{entry.rewardsFree.get(), Origin::Free},
                                                            {entry.rewardsPaid1.get(), Origin::Paid},
                                                            {entry.rewardsPaid2.get(), Origin::Paid}};
    for (int order = 0; order < 3; ++order) {
      BattlePassReward* reward = rewards[order].first;
      if (!reward) continue;
      reward->level = entry.level;
      reward->season = season;
      reward->orderInLevel = order;
      reward->Origin = rewards[order].second;
    }
  }
}

void BattlePassManager::SetupMissions(BattlePassData& data, int season) {
  for (int w = 0; w < BattlePassData::kWeeks; ++w) {
    // The counter runs on from free to paid missions: with five free and three paid, the paid ones
    // get 5 to 7. It is part of each mission's storage key, so inserting or reordering missions
    // during a season attaches saved progress to different missions.
    int order = 0;
    for (bool paid : {false, true}) {
      for (auto& m : paid ? data.missionsPaidWeek[w] : data.missionsFreeWeek[w]) {
        m->weekOrder = w;
        m->season = season;
        m->orderInWeek = order++;
        m->IsPaidMission = paid;
      }
    }
  }
}

void BattlePassManager::CheckWeek(BattlePassData& data) {
  // Whole days since the first of the month: on the 10th, 9 / 7 gives week 1. From the 29th the
  // result is 4, past the last mission set, and all four sets are open.
  const int64_t days = (GameClock::Now() - BattlePassData::StartTime()) / DateTime::TicksPerDay;
  data.currentWeek = static_cast<int>(days / 7);
  engine::Log::Info("CheckWeek: DayFromStart: " + std::to_string(days) +
                    " || CurrentWeek: " + std::to_string(data.currentWeek));
  data.availableMissionList.clear();
  for (int w = 0; w < BattlePassData::kWeeks; ++w) {
    if (w > data.currentWeek) break;
    for (auto& m : data.missionsFreeWeek[w]) data.availableMissionList.push_back(m.get());
    for (auto& m : data.missionsPaidWeek[w]) data.availableMissionList.push_back(m.get());
  }
}

void BattlePassManager::AddMissionProgress(BattlePassMissionType type, int amount) {
  for (BattlePassMission* m : Pass().data.availableMissionList)
    if (m->type == type) m->AddMissionProgress(amount);
}

void BattlePassManager::SetMissionProgress(BattlePassMissionType type, int value) {
  for (BattlePassMission* m : Pass().data.availableMissionList)
    if (m->type == type) m->SetMissionProgress(value);
}

std::string BattlePassManager::GetTimeSpanOfWeek(int weekOrder) {
  // Week 3 of March starts 21 days after the 1st, giving "22/3 - 28/3".
  DateTime first = BattlePassData::StartTime().AddDays(7.0 * weekOrder);
  return DayMonth(first) + " - " + DayMonth(first.AddDays(6));
}

bool BattlePassManager::IsAvailable() {
  DateTime today = GameClock::Today();
  DateTime start = BattlePassData::StartTime();
  // The 28th is 27 days after the start and still counts; the 29th gives 28 and closes the pass.
  return today >= start && (today - start) / DateTime::TicksPerDay < 28;
}

bool BattlePassManager::IsUpgradePass() {
  // An upgrade lapses by comparison alone: one stored on 20 March is earlier than 1 April, so
  // April starts without it and nothing has to be cleared.
  return UserData::BattlePassUpgradeDateTime() >= BattlePassData::StartTime();
}

void BattlePassManager::UpgradePass() {
  UserData::SetBattlePassUpgradeDateTime(GameClock::Today());
  OnUpgradePass.Invoke();
}

bool BattlePassManager::TryUpgradeWithGems() {
  if (!IsAvailable() || IsUpgradePass()) return false;
  // Comes after the other checks because this call already spends the gems.
  if (!UserData::CheckPriceAndSpent(Currency{Currency::CurrencyType::Gem, kUpgradePrice})) return false;
  UpgradePass();
  return true;
}

void BattlePassManager::TakeAllReward() {
  const int level = UserData::BattlePassLevel();
  const bool upgraded = IsUpgradePass();
  for (BattlePassRewardLevel& entry : Pass().data.battlePassRewardsLevels) {
    // The player's own level is included: at level 2, entries 0, 1 and 2 are taken.
    if (entry.level > level) continue;
    if (entry.rewardsFree) entry.rewardsFree->TakeReward();
    if (!upgraded) continue;
    if (entry.rewardsPaid1) entry.rewardsPaid1->TakeReward();
    if (entry.rewardsPaid2) entry.rewardsPaid2->TakeReward();
  }
}

BattlePassManager::CollectResult BattlePassManager::CollectMission(BattlePassMission& mission) {
  // Tested before the upgrade, so an unfinished paid mission is refused and NeedsUpgrade means
  // that the upgrade is the one thing still lacking.
  if (!mission.CanReward() || mission.IsTook()) return CollectResult::Refused;
  if (mission.IsPaidMission && !IsUpgradePass()) return CollectResult::NeedsUpgrade;
  return mission.TakeReward() ? CollectResult::Taken : CollectResult::Refused;
}

BattlePassManager::CollectResult BattlePassManager::CollectReward(BattlePassReward& reward) {
  // Same order as for missions: a paid reward the player has not reached is refused without asking
  // for the upgrade.
  if (!reward.CanReward() || reward.IsTook()) return CollectResult::Refused;
  if (reward.Origin == BattlePassReward::RewardOrigin::Paid && !IsUpgradePass())
    return CollectResult::NeedsUpgrade;
  return reward.TakeReward() ? CollectResult::Taken : CollectResult::Refused;
}

}  // namespace game
