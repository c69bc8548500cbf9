/*
 * Deals the daily missions and level challenges from the loaded pools, feeds progress to them and
 * to the achievements, and pays out what is completed. One static state holds the live objects,
 * while the deal's day, pool indices and level go to the preference store so that the same day's
 * set can be rebuilt after a restart. LoadData has to come first, then CheckDailyMission for the
 * daily set and RandomInGameMission for each level. Progress changes and collections end in
 * CheckNotification, which tells listeners what can be collected.
 */
#include "game/progression/MissionManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/common/GameClock.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "game/progression/BattlePassManager.h"
#include "game/services/CorvaneBridge.h"

namespace game {
namespace {

// The achievements are used in place inside data, whereas today and inGame own separate objects
// built from a pool entry and a level.
struct MissionState {
  MissionData data;
  bool loaded = false;
  std::vector<std::unique_ptr<DailyMission>> today;
  std::vector<std::unique_ptr<IngameMission>> inGame;
};

// Built on the first call, so it does not depend on the order in which other statics are
// initialised.
MissionState& Missions() {
  static MissionState state;
  return state;
}

// The in-game pool entries a level's challenges are made from, in slot order.
constexpr int kInGameSlots[] = {0, 1, 2, 5};
constexpr int kEndScreenMultiplier = 3;

// Sets or adds on the missions of one type, each storing its own progress.
template <class M>
void AddTo(const std::vector<std::unique_ptr<M>>& missions, MissionType type, int64_t amount, bool set) {
  for (const auto& m : missions) {
    if (m->type != type) continue;
    if (set)
      m->SetMissionProgress(amount);
    else
      m->UpdateMissionProgress(amount);
  }
}

}  // namespace

void MissionManager::LoadData() { LoadData(engine::Content::Path("missions.json")); }

void MissionManager::LoadData(const std::string& file) { LoadData(MissionData::Load(file)); }

void MissionManager::LoadData(MissionData data) {
  MissionState& s = Missions();
  // Destroys the previous Achievement objects, so pointers taken from achievements() end here. The
  // event below is raised only once the new ones are in place and the old deals are gone.
  s.data = std::move(data);
  s.loaded = true;
  s.today.clear();
  s.inGame.clear();
  onMissionsLoaded.Invoke();
}

void MissionManager::Clear() { Missions() = MissionState{}; }

bool MissionManager::IsLoaded() { return Missions().loaded; }

const MissionData& MissionManager::missionData() { return Missions().data; }

const std::vector<std::unique_ptr<Achievement>>& MissionManager::achievements() {
  return Missions().data.achievementPool;
}

const std::vector<std::unique_ptr<DailyMission>>& MissionManager::todayMissions() { return Missions().today; }

const std::vector<std::unique_ptr<IngameMission>>& MissionManager::inGameMissions() {
  return Missions().inGame;
}

// --- the daily deal -------------------------------------------------------------------------

void MissionManager::CheckDailyMission() {
  if (!IsLoaded()) return;
  DateTime today = GameClock::Today();
  // A clock put back to an earlier day also takes the else branch and keeps the stored deal.
  if (today > MissionDay()) {
    engine::Log::Info("Load new daily mission");
    SetMissionDay(today);
    RandomDailyMission();
    // Has to follow the deal, which sets the new missions to 0: counted earlier, the login would
    // be wiped from a Login mission dealt today.
    AddMissionProgress(MissionType::Login, 1);
  } else {
    engine::Log::Info("Reload daily mission");
    RestoreDailyMissions();
  }
  CheckNotification();
}

// Checks only the first four indices, the ones RestoreDailyMissions uses. With a pool of 6,
// 0-1-2-3 passes, while 0-1-2-6 (out of range) and 0-1-1-3 (repeated) fail.
bool MissionManager::ValidDeal(const std::vector<int>& indices) {
  const int pool = static_cast<int>(Missions().data.dailyMissionPool.size());
  if (static_cast<int>(indices.size()) < MissionData::kDailyDeal) return false;
  std::set<int> seen;
  for (int k = 0; k < MissionData::kDailyDeal; ++k)
    if (indices[k] < 0 || indices[k] >= pool || !seen.insert(indices[k]).second) return false;
  return true;
}

void MissionManager::RestoreDailyMissions() {
  MissionState& s = Missions();
  std::vector<int> indices = SaveTodayMission();
  // A shrunken pool or a hand-edited store can name missions that are not there (or one twice):
  // such a day gets a fresh deal instead.
  if (!ValidDeal(indices)) {
    engine::Log::Warn("the stored daily missions do not fit the mission pool; dealing new ones");
    RandomDailyMission();
    return;
  }
  // The level saved at the deal, not the current one, so levelling up during the day does not
  // rebuild the missions at a different level.
  const int level = SaveLevelDailyMission();
  s.today.clear();
  for (int k = 0; k < MissionData::kDailyDeal; ++k)
    s.today.push_back(std::make_unique<DailyMission>(*s.data.dailyMissionPool[indices[k]], level));
  onDailyMissionsDealt.Invoke();
}

void MissionManager::RandomDailyMission() {
  MissionState& s = Missions();
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(s.data.dailyMissionPool.size()); ++i) candidates.push_back(i);
  const int level = UserData::CurrentLevel();
  std::vector<int> dealt;
  // Frees the old mission objects; whoever still points at them has to rebind on
  // onDailyMissionsDealt.
  s.today.clear();
  for (int k = 0; k < MissionData::kDailyDeal && !candidates.empty(); ++k) {
    int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
    int index = candidates[at];
    // Removing the drawn entry keeps the deal free of repeats. From 0, 1, 2, 3, 4, a draw at
    // position 2 deals index 2 and leaves 0, 1, 3, 4, where position 2 now means index 3.
    candidates.erase(candidates.begin() + at);
    auto mission = std::make_unique<DailyMission>(*s.data.dailyMissionPool[index], level);
    // Stored keys depend on the mission type, so without these two resets a type dealt before
    // would come back with its old progress and taken flag.
    mission->SetProgress(0);
    mission->SetIsTook(false);
    dealt.push_back(index);
    s.today.push_back(std::move(mission));
  }
  // Indices and level are saved together because RestoreDailyMissions needs both to rebuild this
  // set.
  SetSaveTodayMission(dealt);
  SetSaveLevelDailyMission(level);
  onDailyMissionsDealt.Invoke();
}

void MissionManager::ResetDailyMissionByAd() {
  RandomDailyMission();
  CorvaneBridge::LogEvent("Rewarded_ResetDailyMission");
  CheckNotification();
}

// --- level challenges -----------------------------------------------------------------------

void MissionManager::RandomInGameMission() {
  MissionState& s = Missions();
  // Cleared before the loaded check, so without data the last level's challenges do not linger.
  s.inGame.clear();
  if (!IsLoaded()) return;
  const int level = UserData::CurrentLevel();
  for (int index : kInGameSlots) {
    // Templates installed directly skip the pool size check of MissionData::FromJson, so a short
    // pool yields fewer challenges here instead of a read past its end.
    if (index >= static_cast<int>(s.data.inGameMissionPool.size())) break;
    auto mission = std::make_unique<IngameMission>(*s.data.inGameMissionPool[index], level);
    mission->SetProgress(0);
    s.inGame.push_back(std::move(mission));
  }
  onInGameMissionsDrawn.Invoke();
}

// Only computes the amounts, in the order of inGameMissions(), and pays nothing. A completed
// challenge worth 100 gives 300, an open one gives 0.
std::vector<int64_t> MissionManager::InGamePayouts() {
  std::vector<int64_t> payouts;
  for (const auto& m : Missions().inGame) {
    int64_t payout = 0;
    // The multiplication runs only for a completed challenge, and an overflow is held at the
    // 64-bit maximum.
    if (m->CanReward() && __builtin_mul_overflow(m->GetReward(), kEndScreenMultiplier, &payout))
      payout = INT64_MAX;
    payouts.push_back(payout);
  }
  return payouts;
}

// --- progress -------------------------------------------------------------------------------

void MissionManager::AddMissionProgress(MissionType type, int64_t amount) {
  MissionState& s = Missions();
  AddTo(s.data.achievementPool, type, amount, false);
  AddTo(s.today, type, amount, false);
  AddTo(s.inGame, type, amount, false);
  CheckNotification();
}

void MissionManager::SetMissionProgress(MissionType type, int64_t value) {
  MissionState& s = Missions();
  AddTo(s.data.achievementPool, type, value, true);
  AddTo(s.today, type, value, true);
  AddTo(s.inGame, type, value, true);
  CheckNotification();
}

bool MissionManager::CanCollectDaily() {
  const auto& today = Missions().today;
  return std::any_of(today.begin(), today.end(),
                     [](const auto& m) { return m->CanReward() && !m->IsTook(); });
}

bool MissionManager::CanCollectAchievement() {
  const auto& ladders = Missions().data.achievementPool;
  // The taken flag is not looked at, which matches CollectAchievement: it too goes by CanReward
  // alone.
  return std::any_of(ladders.begin(), ladders.end(), [](const auto& m) { return m->CanReward(); });
}

bool MissionManager::AllDailyTaken() {
  const auto& today = Missions().today;
  // all_of is true for an empty list, so without the first test an undealt day would count as
  // fully taken.
  return !today.empty() && std::all_of(today.begin(), today.end(), [](const auto& m) { return m->IsTook(); });
}

void MissionManager::CheckNotification() {
  onNotifyDailyMission.Invoke(CanCollectDaily());
  onNotifyAchievement.Invoke(CanCollectAchievement());
}

int64_t MissionManager::CollectDailyMission(DailyMission& mission) {
  // Tested again here, so a second click on a taken mission pays nothing and does not count for
  // the battle pass.
  if (!mission.CanReward() || mission.IsTook()) return 0;
  const int64_t reward = mission.GetReward();
  mission.TakeReward();
  BattlePassManager::AddMissionProgress(BattlePassMissionType::CompleteDailyMission, 1);
  CheckNotification();
  return reward;
}

int64_t MissionManager::CollectAchievement(Achievement& achievement) {
  if (!achievement.CanReward()) return 0;
  // Read before TakeReward, so the returned figure belongs to the step being paid even if taking
  // it moves the achievement on.
  const int64_t reward = achievement.GetReward();
  achievement.TakeReward();
  CheckNotification();
  return reward;
}

// --- stored state ---------------------------------------------------------------------------

DateTime MissionManager::MissionDay() { return ProfileStorage::GetDay("MissionDay"); }

void MissionManager::SetMissionDay(DateTime day) { ProfileStorage::SetDay("MissionDay", day); }

std::vector<int> MissionManager::SaveTodayMission() {
  std::string text = engine::PreferenceStore::Current().GetString("SaveTodayMission", "0-1-2-3-4");
  std::vector<int> stored = ProfileStorage::ParseIntList(text, '-');
  // A stored "2-0-5-1" is returned as it is, but "2-0-5" falls through to the five defaults, of
  // which RestoreDailyMissions uses 0 to 3. The default text above has five numbers and ends there
  // too.
  if (stored.size() == static_cast<size_t>(MissionData::kDailyDeal)) return stored;
  return {0, 1, 2, 3, 4};
}

void MissionManager::SetSaveTodayMission(const std::vector<int>& indices) {
  ProfileStorage::SetIntList("SaveTodayMission", indices, '-');
}

int MissionManager::SaveLevelDailyMission() {
  return engine::PreferenceStore::Current().GetInt("SaveLevelDailyMission", 0);
}

void MissionManager::SetSaveLevelDailyMission(int level) {
  engine::PreferenceStore::Current().SetInt("SaveLevelDailyMission", level);
}

}  // namespace game
