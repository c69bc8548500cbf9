/*
 * Exercises mission scaling, the daily deal, the per-level challenges and content checking through
 * the static MissionManager. Each fixture test starts with cleared managers and the clock at noon
 * on 5 March 2024. Tests that need a pool load it first, then call CheckDailyMission or
 * RandomInGameMission, then add progress and collect. Progress, the dealt indices and the day of
 * the deal live in the preference store, so loading the content again within a test stands in for
 * a restart.
 */
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ProfileStorage.h"
#include "tests/game/progression/ProgressionTestSupport.h"

namespace game {
namespace {

using engine::Json;
using testing::ProgressionTest;

// The ceiling expected wherever a scaled amount, a reward or a progress total would leave the
// int64 range.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The type text has to be one the content loader knows, since an unknown one makes
// MissionData::FromJson throw.
Json Entry(const std::string& type, int amount, int reward) {
  return {{"type", type}, {"baseAmount", amount}, {"baseReward", reward}};
}

// A mission file with a small daily pool and the in-game pool of six.
Json MissionFile(Json daily) {
  // The order matters: the level test expects entries 0, 1, 2 and 5, and the content test erases
  // entry 5 to make the pool too short.
  Json inGame =
      Json::array({Entry("Victory", 1, 40), Entry("Kill", 2, 30), Entry("Shooting", 25, 20),
                   Entry("Headshot", 1, 40), Entry("WebMaker", 3, 20), Entry("PickupWeapon", 1, 20)});
  // Kill sits in more than one pool on purpose; its stored progress stays apart because the key
  // carries the kind of mission, as in DailyMission_Kill_Progress and InGameMission_Kill_Progress.
  return {{"achievementPool", Json::array({Entry("Login", 1, 100), Entry("Kill", 10, 100)})},
          {"dailyMissionPool", daily},
          {"inGameMissionPool", inGame}};
}

// One entry more than the four dealt per day, so valid indices run from 0 to 4. The types must
// differ, because a repeated type is refused on loading.
Json FiveDaily() {
  return Json::array({Entry("Kill", 10, 100), Entry("Shooting", 50, 100), Entry("Headshot", 2, 100),
                      Entry("WebMaker", 5, 100), Entry("Move", 100, 100)});
}

// Returns copies in dealt order, so a list taken before a reload stays usable, and comparing two
// lists checks the order as well as the choice.
std::vector<MissionType> TodayTypes() {
  std::vector<MissionType> types;
  for (const auto& m : MissionManager::todayMissions()) types.push_back(m->type);
  return types;
}

// The pointer is borrowed from the manager's list, so look it up again after a reload. It is null
// when the loaded pool lacks the type, and the callers here dereference it unchecked.
Achievement* FindAchievement(MissionType type) {
  for (const auto& a : MissionManager::achievements())
    if (a->type == type) return a.get();
  return nullptr;
}

using MissionsTest = ProgressionTest;

// --- scaling --------------------------------------------------------------------------------

TEST_F(MissionsTest, AmountsAndRewardsGrowWithTheLevelAndSaturateInsteadOfOverflowing) {
  struct Case {
    int level;
    int64_t amount, reward;
  };
  // The figures fit a growth of 1.5 % per level, compounded and then truncated. At level 20 the
  // factor is about 1.347, so 10 becomes 13 and 100 becomes 134. At level 4000 both products are
  // far beyond int64, so both must read kMax.
  const Case cases[] = {{0, 10, 100}, {1, 10, 101}, {20, 13, 134}, {100, 44, 443}, {4000, kMax, kMax}};
  for (const Case& c : cases) {
    DailyMission daily(Mission(MissionType::Kill, 10, 100), c.level);
    IngameMission inGame(Mission(MissionType::Kill, 10, 100), c.level);
    EXPECT_EQ(daily.GetAmount(), c.amount) << "level " << c.level;
    EXPECT_EQ(daily.GetReward(), c.reward) << "level " << c.level;
    EXPECT_EQ(inGame.GetAmount(), c.amount) << "level " << c.level;
  }
  // Neither the base amount of 5 nor level 300 may raise the target of a Victory mission.
  IngameMission victory(Mission(MissionType::Victory, 5, 40), 300);
  EXPECT_EQ(victory.GetAmount(), 1) << "a level is completed once";
  EXPECT_EQ(victory.Description(), "Complete level");
  EXPECT_EQ(DailyMission(Mission(MissionType::Kill, 10, 100), 20).Description(), "Kill 13 enemies");
  // Casting NaN or an out-of-range double to an integer is undefined in C++, so the helper has to
  // settle both cases itself: NaN gives 0 and -1e30 gives the lowest int64.
  EXPECT_EQ(Mission::SaturatingTruncate(std::nan("")), 0);
  EXPECT_EQ(Mission::SaturatingTruncate(-1e30), std::numeric_limits<int64_t>::min());
}

TEST_F(MissionsTest, AnAchievementLadderClimbsForEverAndKeepsItsRunningTotal) {
  Achievement kills(MissionType::Kill, 10, 100);
  // The targets fit 10 * (step + 1) * 1.2^step, truncated: step 2 gives 10 * 3 * 1.44 = 43.2, so
  // 43. The rewards fit 100 * 1.1^step, where step 3 gives 133.1, so 133.
  const int64_t targets[] = {10, 24, 43, 69};
  const int64_t rewards[] = {100, 110, 121, 133};
  for (int step = 0; step < 4; ++step) {
    kills.SetCurrentStep(step);
    EXPECT_EQ(kills.GetAmount(), targets[step]) << "step " << step;
    EXPECT_EQ(kills.GetReward(), rewards[step]) << "step " << step;
  }
  // The loop left the ladder on step 3, so it goes back to the first step, where a progress of 10
  // meets the target exactly.
  kills.SetCurrentStep(0);
  kills.UpdateMissionProgress(10);
  ASSERT_TRUE(kills.CanReward());
  EXPECT_EQ(MissionManager::CollectAchievement(kills), 100);
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(kills.CurrentStep(), 1);
  EXPECT_FALSE(kills.CanReward()) << "the next target is 24";
  EXPECT_EQ(MissionManager::CollectAchievement(kills), 0) << "a refused collect pays nothing";
  // Collecting kept the 10, so 15 more makes 25 and passes the second target of 24. Had the total
  // been reset, 15 would fall short.
  kills.UpdateMissionProgress(15);
  EXPECT_EQ(kills.Progress(), 25) << "the total is never reset";
  EXPECT_TRUE(kills.CanReward());
  EXPECT_FALSE(kills.IsTook()) << "a ladder is never finished";

  kills.SetCurrentStep(1000);
  EXPECT_EQ(kills.GetAmount(), kMax) << "far up the ladder the target saturates";
  // The stored total is already 25, so a plain addition of kMax would overflow.
  kills.UpdateMissionProgress(kMax);
  EXPECT_EQ(kills.Progress(), kMax) << "progress saturates too";
}

TEST_F(MissionsTest, ACorruptStoredProgressReadsAsZero) {
  DailyMission kills(Mission(MissionType::Kill, 10, 100), 1);
  // Progress is stored as text. The value starts with digits to show that a partly numeric string
  // is refused as a whole and not read as 12.
  engine::PreferenceStore::Current().SetString("DailyMission_Kill_Progress", "12x");
  // The capture has to exist before Progress() runs, or the logged message would be missed.
  engine::Log::Capture log;
  EXPECT_EQ(kills.Progress(), 0);
  EXPECT_TRUE(log.Contains("Value bị lỗi format, trả về 0"));
  kills.UpdateMissionProgress(3);
  // Adding 3 to the unreadable value stores 3, not 15, so the first update also repairs the entry.
  EXPECT_EQ(engine::PreferenceStore::Current().GetString("DailyMission_Kill_Progress", ""), "3");
}

// --- the daily deal -------------------------------------------------------------------------

TEST_F(MissionsTest, TheFirstCheckDealsFourDistinctMissionsAndCountsTheLogin) {
  LoadShippedMissions();
  // Set before the check, because the deal records the current level and scales its missions by
  // it.
  UserData::SetCurrentLevel(20);
  MissionManager::CheckDailyMission();
  ASSERT_EQ(MissionManager::todayMissions().size(), 4u);
  const std::vector<MissionType> dealt = TodayTypes();
  std::set<MissionType> types(dealt.begin(), dealt.end());
  EXPECT_EQ(types.size(), 4u);
  // Days are formatted as day:month:year without leading zeros.
  EXPECT_EQ(ProfileStorage::FormatDay(MissionManager::MissionDay()), "5:3:2024");
  EXPECT_EQ(MissionManager::SaveLevelDailyMission(), 20);
  for (const auto& m : MissionManager::todayMissions()) EXPECT_EQ(m->currentPlayingLevel, 20);
  EXPECT_EQ(FindAchievement(MissionType::Login)->Progress(), 1);
}

TEST_F(MissionsTest, TheSameDayBringsTheSameMissionsBackAndTheNextDayDealsFreshOnes) {
  LoadShippedMissions();
  MissionManager::CheckDailyMission();
  const std::vector<MissionType> dealt = TodayTypes();
  DailyMission& first = *MissionManager::todayMissions()[0];
  // One mission is completed and collected so that the taken flag, and not just the choice of
  // missions, has to survive the reload.
  first.SetProgress(first.GetAmount());
  MissionManager::CollectDailyMission(first);

  // A restart later that day.
  LoadShippedMissions();
  // The level rises after the deal. The second check must still use the stored level 1, or targets
  // would shift in the middle of the day.
  UserData::SetCurrentLevel(30);
  SetDay(2024, 3, 5);
  MissionManager::CheckDailyMission();
  EXPECT_EQ(TodayTypes(), dealt);
  EXPECT_TRUE(MissionManager::todayMissions()[0]->IsTook());
  EXPECT_EQ(MissionManager::todayMissions()[0]->currentPlayingLevel, 1) << "scaled at the level of the deal";
  EXPECT_EQ(FindAchievement(MissionType::Login)->Progress(), 1) << "one login per day";

  // The next day: a fresh deal, the dealt types start again at 0 and untaken.
  SetDay(2024, 3, 6);
  LoadShippedMissions();
  MissionManager::CheckDailyMission();
  EXPECT_EQ(FindAchievement(MissionType::Login)->Progress(), 2);
  for (const auto& m : MissionManager::todayMissions()) {
    EXPECT_EQ(m->Progress(), 0);
    EXPECT_FALSE(m->IsTook());
    EXPECT_EQ(m->currentPlayingLevel, 30);
  }
}

TEST_F(MissionsTest, ADailyMissionPaysOnceAndCountsForTheBattlePass) {
  LoadShippedMissions();
  LoadShippedPass();
  MissionManager::CheckDailyMission();
  DailyMission& m = *MissionManager::todayMissions()[0];
  EXPECT_EQ(MissionManager::CollectDailyMission(m), 0) << "not complete yet";
  MissionManager::AddMissionProgress(m.type, m.GetAmount());
  EXPECT_EQ(MissionManager::CollectDailyMission(m), m.GetReward());
  EXPECT_EQ(MissionManager::CollectDailyMission(m), 0);
  // Calls the mission directly, past the manager's collect, to show that the mission itself also
  // refuses a second payout.
  m.TakeReward();
  EXPECT_EQ(UserData::Coin(), m.GetReward()) << "a taken mission pays nothing again";
  // Stays 0 if the shipped pass offers no CompleteDailyMission entry, so the final check needs
  // that entry as well as the count. The refused collects must not add to it.
  int completed = 0;
  for (BattlePassMission* pm : BattlePassManager::battlePassData().availableMissionList)
    if (pm->type == BattlePassMissionType::CompleteDailyMission) completed = pm->Progress();
  EXPECT_EQ(completed, 1);
}

TEST_F(MissionsTest, AWatchedAdDealsAFreshSetButTheNextDayStillBringsItsOwn) {
  LoadShippedMissions();
  MissionManager::CheckDailyMission();
  for (const auto& m : MissionManager::todayMissions()) {
    m->SetProgress(m->GetAmount());
    MissionManager::CollectDailyMission(*m);
  }
  ASSERT_TRUE(MissionManager::AllDailyTaken());
  MissionManager::ResetDailyMissionByAd();
  EXPECT_FALSE(MissionManager::AllDailyTaken());
  for (const auto& m : MissionManager::todayMissions()) EXPECT_EQ(m->Progress(), 0);
  auto names = engine::Services::Get().analytics().RecentNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Rewarded_ResetDailyMission"), names.end());
  // The ad replaces the missions but leaves the stored day alone. The check on 6 March therefore
  // still sees a new day and counts the second login.
  EXPECT_EQ(ProfileStorage::FormatDay(MissionManager::MissionDay()), "5:3:2024");
  SetDay(2024, 3, 6);
  MissionManager::CheckDailyMission();
  EXPECT_EQ(FindAchievement(MissionType::Login)->Progress(), 2) << "the next day is a new deal";
}

// The stored indices come from the store: a shrunken pool or a hand edit must not read past the
// pool or deal one mission twice.
TEST_F(MissionsTest, StoredIndicesOutsideThePoolOrRepeatedDealAgain) {
  struct Case {
    const char* stored;
    bool kept;
  };
  // With five entries, 7 lies outside the pool, and the third string repeats 1; both must be
  // replaced in the store. Of the strings marked as kept, the first is compared type by type,
  // while the others need just four distinct indices below 5.
  const Case cases[] = {{"4-3-2-1-", true},  {"0-1-2-7-", false}, {"1-1-2-3-", false},
                        {"-3-1-2-0-", true}, {"", true},          {"x-y-", true}};
  for (const Case& c : cases) {
    MissionManager::LoadData(MissionData::FromJson(MissionFile(FiveDaily()), "missions.json"));
    // The stored day must equal the clock's day, otherwise the check would deal for a new day
    // whatever indices are stored.
    ProfileStorage::SetDay("MissionDay", DateTime(2024, 3, 5));
    engine::PreferenceStore::Current().SetString("SaveTodayMission", c.stored);
    MissionManager::CheckDailyMission();
    std::vector<int> indices = MissionManager::SaveTodayMission();
    ASSERT_EQ(MissionManager::todayMissions().size(), 4u) << c.stored;
    std::set<int> distinct(indices.begin(), indices.begin() + 4);
    EXPECT_EQ(distinct.size(), 4u) << c.stored;
    for (int i : distinct) EXPECT_LT(i, 5) << c.stored;
    if (c.kept && std::string(c.stored) == "4-3-2-1-") {
      // Indices 4, 3, 2 and 1 pick Move, WebMaker, Headshot and Shooting, so the stored order is
      // kept too.
      EXPECT_EQ(TodayTypes(), (std::vector<MissionType>{MissionType::Move, MissionType::WebMaker,
                                                        MissionType::Headshot, MissionType::Shooting}));
    }
    if (!c.kept) {
      EXPECT_NE(engine::PreferenceStore::Current().GetString("SaveTodayMission", ""), c.stored);
    }
  }
}

TEST_F(MissionsTest, TheBadgesFollowWhatCanBeCollected) {
  LoadShippedMissions();
  std::vector<bool> daily, ladder;
  // Both handlers are attached before the check and record each value sent, so back() is the
  // latest badge state. Calling back() on an empty vector is undefined, so the check has to notify
  // at least once.
  auto a = MissionManager::onNotifyDailyMission.Subscribe([&](bool b) { daily.push_back(b); });
  auto b = MissionManager::onNotifyAchievement.Subscribe([&](bool on) { ladder.push_back(on); });
  MissionManager::CheckDailyMission();
  EXPECT_FALSE(daily.back());
  EXPECT_TRUE(ladder.back()) << "the first login completes the first login step";
  DailyMission& m = *MissionManager::todayMissions()[1];
  // A completed mission lights the badge until it is collected, which puts it out again.
  MissionManager::AddMissionProgress(m.type, m.GetAmount());
  EXPECT_TRUE(daily.back());
  MissionManager::CollectDailyMission(m);
  EXPECT_FALSE(daily.back());
}

// --- level challenges -----------------------------------------------------------------------

TEST_F(MissionsTest, ALevelsChallengesComeFromPoolEntriesZeroOneTwoAndFiveAndPayThreeTimes) {
  MissionManager::LoadData(MissionData::FromJson(MissionFile(FiveDaily()), "missions.json"));
  UserData::SetCurrentLevel(20);
  // A leftover from an earlier level, which RandomInGameMission has to clear.
  engine::PreferenceStore::Current().SetString("InGameMission_Kill_Progress", "7");
  MissionManager::RandomInGameMission();
  const auto& level = MissionManager::inGameMissions();
  ASSERT_EQ(level.size(), 4u);
  const MissionType expected[] = {MissionType::Victory, MissionType::Kill, MissionType::Shooting,
                                  MissionType::PickupWeapon};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(level[i]->type, expected[i]);
    EXPECT_EQ(level[i]->Progress(), 0) << "every level starts its challenges at 0";
    EXPECT_EQ(level[i]->currentPlayingLevel, 20);
  }
  MissionManager::SetMissionProgress(MissionType::Victory, 1);
  MissionManager::AddMissionProgress(MissionType::Kill, 1);
  MissionManager::AddMissionProgress(MissionType::PickupWeapon, 3);
  // At level 20 the factor is about 1.347, so rewards of 40 and 20 become 53 and 26, each paid
  // three times. Kill needs 2 and has 1, and Shooting has none, so both pay 0. Payouts follow the
  // order of the challenges.
  EXPECT_EQ(MissionManager::InGamePayouts(), (std::vector<int64_t>{3 * 53, 0, 0, 3 * 26}));
}

// --- content --------------------------------------------------------------------------------

TEST_F(MissionsTest, BadMissionContentIsRefusedWithTheFileAndTheField) {
  struct Case {
    Json daily;
    const char* field;
  };
  // Each bad pool starts as a copy of the valid one and gets a single change, so the reported
  // field can come from that change alone.
  Json repeated = FiveDaily();
  repeated[3] = Entry("Kill", 3, 10);
  Json zero = FiveDaily();
  zero[1]["baseAmount"] = 0;
  Json unknown = FiveDaily();
  unknown[0]["type"] = "Dance";
  // The last pool has three entries, too few for a deal of four, and the error names the pool
  // instead of an entry.
  const Case cases[] = {
      {repeated, "dailyMissionPool[3].type"},
      {zero, "dailyMissionPool[1].baseAmount"},
      {unknown, "dailyMissionPool[0].type"},
      {Json::array({Entry("Kill", 1, 1), Entry("Move", 1, 1), Entry("Headshot", 1, 1)}), "dailyMissionPool"}};
  for (const Case& c : cases) {
    // The message has to be inspected, so the exception is caught by hand. Reaching ADD_FAILURE
    // means the content was accepted.
    try {
      MissionData::FromJson(MissionFile(c.daily), "content/missions.json");
      ADD_FAILURE() << "accepted: " << c.field;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("content/missions.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  Json shortInGame = MissionFile(FiveDaily());
  // Five entries remain, and a level's challenges need entry 5.
  shortInGame["inGameMissionPool"].erase(5);
  EXPECT_THROW(MissionData::FromJson(shortInGame, "m.json"), engine::ContentError);
}

TEST_F(MissionsTest, TheShippedMissionsCoverEveryKindOfMission) {
  LoadShippedMissions();
  const MissionData& data = MissionManager::missionData();
  std::set<MissionType> kinds;
  for (const auto& m : data.achievementPool) kinds.insert(m->type);
  for (const auto& m : data.dailyMissionPool) kinds.insert(m->type);
  for (const auto& m : data.inGameMissionPool) kinds.insert(m->type);
  // The set merges a kind found in several pools, so this counts distinct kinds and changes when
  // the shipped content gains or loses one.
  EXPECT_EQ(kinds.size(), 10u);
  for (MissionType t : kinds) EXPECT_FALSE(MissionTypeSprite(t).empty());
}

}  // namespace
}  // namespace game
