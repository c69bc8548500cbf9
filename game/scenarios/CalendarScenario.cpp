/*
 * Plays simulated days through the game's real progression code and checks that missions,
 * achievements and the monthly pass follow the calendar. Calendar freezes the clock on a day,
 * CalendarRun loads the progression as a game start does, plays a few won levels and collects what
 * is due, and the day's DayRow becomes one JSON line and one table line. Failed checks are
 * gathered as text and do not stop the run. With a data dir, the place reached is saved, and the
 * next run first reloads the last day to see the same missions before playing on.
 */
#include "game/scenarios/CalendarScenario.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "game/common/GameClock.h"
#include "game/data/CatalogueLoader.h"
#include "game/data/GameData.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/MissionManager.h"
#include "game/scenes/GameplayScene.h"

namespace game {

using engine::Json;

namespace {

constexpr int kDefaultDays = 70;
constexpr const char* kStateFile = "calendar-scenario.json";
// The first simulated day: late January, so the first run crosses two month ends (one into a
// 28-day February) and sees the closed days 29 to 31.
constexpr int kStartYear = 2026, kStartMonth = 1, kStartDay = 20;
constexpr int kChallengeRows = 3;
using Collect = BattlePassManager::CollectResult;

// Where a run with a data dir keeps its own place: the next day to play and what the last day
// showed, to check on resuming.
struct CalendarPlace {
  // Zero-based, and so also the number of days already played; 0 means there is nothing to resume.
  int nextDay = 0;
  std::vector<std::string> lastToday;
};

std::string PlaceFile(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / kStateFile).string();
}

// A missing file is a normal first run and gives day 0 without a message. Parsing is told not to
// throw, so damaged text arrives as a non-object and is reported. A negative day becomes 0, and
// entries that are not strings are skipped.
CalendarPlace ReadPlace(const std::string& dataDir) {
  CalendarPlace place;
  std::ifstream in(PlaceFile(dataDir));
  if (!in) return place;
  Json j = Json::parse(in, nullptr, false);
  if (!j.is_object()) {
    engine::Log::Warn(PlaceFile(dataDir) + " does not read; the calendar starts again at its first day");
    return place;
  }
  place.nextDay = std::max(0, j.value("nextDay", 0));
  for (const auto& t : j.value("lastToday", Json::array()))
    if (t.is_string()) place.lastToday.push_back(t.get<std::string>());
  return place;
}

void WritePlace(const std::string& dataDir, const CalendarPlace& place) {
  std::ofstream(PlaceFile(dataDir)) << Json{{"nextDay", place.nextDay}, {"lastToday", place.lastToday}}.dump()
                                    << "\n";
}

engine::Clock::TimePoint DayAt(int dayIndex, int hour) {
  using namespace std::chrono;
  // Counting from a day-based time point leaves month lengths to the calendar: index 0 is 20
  // January, 12 is 1 February and 40 is 1 March.
  sys_days first = year(kStartYear) / month(kStartMonth) / day(kStartDay);
  return engine::Clock::TimePoint(first + days(dayIndex) + hours(hour));
}

std::string DayText(DateTime d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
  return text;
}

std::vector<std::string> TodayNames() {
  std::vector<std::string> names;
  for (const auto& m : MissionManager::todayMissions()) names.push_back(MissionTypeName(m->type));
  return names;
}

// The curve that raises a level's target points, as the match reads it.
engine::AnimationCurve TargetCurve() {
  // A content error is logged and an empty curve returned, so the run goes on with targets
  // computed from that.
  try {
    engine::Json values = engine::Content::LoadJson(engine::Content::Path("match.json"));
    engine::JsonReader r(values, "match.json");
    return CatalogueLoader::ReadCurve(r.Object("gameController").Object("curveIncreasePoint"));
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
    return {};
  }
}

// One won level's statistics as a player gets them: enough kills for the level's target, and
// shots, damage (enemies' health grows with the level), distance, webs and pick-ups to match.
GameplayStat PlayedLevel(int level, const engine::AnimationCurve& curve) {
  using engine::Random;
  GameplayStat s;
  const float target = GameController::TargetPointFor(level, curve);
  // Rounding up makes the kills alone reach the target. If a kill were worth 10 points, a target
  // of 45 would need ceil(4.5) = 5 kills, before the random extra.
  s.kill = static_cast<int>(std::ceil(target / GameController::POINT_KILL)) + Random::Range(0, 2);
  s.shoot = s.kill * Random::Range(10, 20);
  // The + 1 keeps the upper bound above 0 when there are 0 or 1 kills and kill / 2 is 0.
  s.headshot = Random::Range(0, s.kill / 2 + 1);
  s.damage = static_cast<float>(s.kill) * GameController::EnemyBaseHealth(level) * Random::Range(1.0f, 1.3f);
  s.moveUnit = static_cast<float>(s.kill * Random::Range(150, 350));
  s.webMaker = Random::Range(1, s.kill + 3);
  s.pickupWeapon = Random::Range(1, 2 + s.kill / 3);
  s.pickupItem = static_cast<float>(Random::Range(0, 3));
  s.killWhileAir = static_cast<float>(Random::Range(0, 2));
  s.killWithSniper = static_cast<float>(Random::Range(0, 2));
  s.killWithRocket = static_cast<float>(Random::Range(0, 2));
  s.killWithSaber = static_cast<float>(Random::Range(0, 2));
  s.killWithLaserCanon = static_cast<float>(Random::Range(0, 2));
  s.killWithElectricGun = static_cast<float>(Random::Range(0, 2));
  s.killWithWaterSpray = static_cast<float>(Random::Range(0, 2));
  return s;
}

// What one simulated day did and saw.
struct DayRow {
  int levels = 0;
  int64_t challengeCoins = 0;
  int dailyPaid = 0;
  int64_t dailyCoins = 0;
  int freshSets = 0;
  int achievementSteps = 0;
  int passMissions = 0;
  int passRewards = 0;
  // Counts refusals and not separate items: CollectPass runs after each level and again after the
  // upgrade step, so one locked item can add several in a day.
  int paidLocked = 0;
  bool newDeal = false;
  bool upgradedToday = false;
};

// Carries what must outlast a single day: the failures, the totals for the summary, and the season
// and upgrade state last seen, which the next month change is compared with. StartGame has to come
// before PlayDay for each day.
class CalendarRun {
 public:
  std::vector<std::string> failures;
  int upgradedMonths = 0, lapsedUpgrades = 0, seasonsSeen = 0, lockedPaidSeen = 0, freshSets = 0;
  // A sum of coins, not a number of missions; the summary shows it as dailyCoins.
  int64_t dailyPaidTotal = 0;

  void Fail(const std::string& why) {
    // The list stops at 20 messages so that a fault repeated daily does not flood the summary. The
    // result only depends on whether the list is empty.
    if (failures.size() < 20) failures.push_back(why);
  }

  // The gameplay scene's start on that day: the pass and the missions loaded, the daily check.
  void StartGame(int dayIndex, DayRow& row) {
    // Must be read before the load. A new deal is recognized by the Login achievement moving up by
    // exactly one, so loading the same day a second time should leave newDeal false.
    const int64_t loginBefore = LoginProgress();
    GameController::LoadProgression();
    row.newDeal = LoginProgress() == loginBefore + 1;
    CheckPassOnLoad(dayIndex);
  }

  void PlayDay(int dayIndex, DayRow& row) {
    const int levels = engine::Random::Range(1, 3);
    for (int l = 0; l < levels; ++l) {
      // The levels start at 10:00, 15:00 and so on, after the 9:00 start of the day and before
      // midnight, so the date does not change between them.
      engine::Services::Get().clock().Freeze(DayAt(dayIndex, 10 + 5 * l));
      PlayLevel(row);
      CollectDaily(row);
      CollectAchievements(row);
      CollectPass(row);
    }
    // The upgrade comes after the levels, so paid items are first met locked; the collection that
    // follows takes what the upgrade has opened.
    MaybeUpgrade(dayIndex, row);
    CollectPass(row);
  }

  Json RowJson(int dayIndex, const DayRow& row) const {
    const DateTime today = GameClock::Today();
    const BattlePassData& pass = BattlePassManager::battlePassData();
    // PrintTableRow reads many of these values by key and type, so a renamed key has to be changed
    // there as well. The day is shown counting from 1.
    return {{"day", dayIndex + 1},
            {"date", DayText(today)},
            {"season", BattlePassData::battlePassSeason()},
            {"week", pass.currentWeek},
            {"passOpen", BattlePassManager::IsAvailable()},
            {"upgraded", BattlePassManager::IsUpgradePass()},
            {"upgradedToday", row.upgradedToday},
            {"level", UserData::CurrentLevel()},
            {"levelsWon", row.levels},
            {"newDeal", row.newDeal},
            {"dealt", TodayNames()},
            {"dealtAtLevel", MissionManager::SaveLevelDailyMission()},
            {"dailyPaid", row.dailyPaid},
            {"dailyCoins", row.dailyCoins},
            {"freshSets", row.freshSets},
            {"challengeCoins", row.challengeCoins},
            {"achievementSteps", row.achievementSteps},
            {"achievementStepTotal", StepTotal()},
            {"passMissionsTaken", row.passMissions},
            {"passRewardsTaken", row.passRewards},
            {"paidLocked", row.paidLocked},
            {"passPoints", UserData::BattlePassPoint()},
            {"passLevel", UserData::BattlePassLevel()},
            {"coins", UserData::Coin()},
            {"gems", UserData::Gem()}};
  }

 private:
  static int64_t LoginProgress() {
    for (const auto& a : MissionManager::achievements())
      if (a->type == MissionType::Login) return a->Progress();
    // Without a Login achievement in the list the progress reads as 0.
    return 0;
  }

  static int StepTotal() {
    int steps = 0;
    for (const auto& a : MissionManager::achievements()) steps += a->CurrentStep();
    return steps;
  }

  // What the pass must look like right after the load: the week of the day of the month, its
  // open missions, the closed days, and a new month clean and without last month's upgrade.
  void CheckPassOnLoad(int dayIndex) {
    const DateTime today = GameClock::Today();
    const BattlePassData& pass = BattlePassManager::battlePassData();
    // Weeks count from 0 within the month: days 1 to 7 give 0, day 8 gives 1, day 28 gives 3 and
    // day 29 gives 4.
    const int week = (today.Day() - 1) / 7;
    if (pass.currentWeek != week) Fail(DayText(today) + ": week " + std::to_string(pass.currentWeek));
    size_t open = 0;
    // Missions of past weeks stay open, so the expected number is the sum up to the current week.
    // The kWeeks bound keeps the index inside the pass when the closed days give a higher week.
    for (int w = 0; w < BattlePassData::kWeeks && w <= week; ++w)
      open += pass.missionsFreeWeek[w].size() + pass.missionsPaidWeek[w].size();
    if (pass.availableMissionList.size() != open) Fail(DayText(today) + ": wrong number of open missions");
    if (BattlePassManager::IsAvailable() != (today.Day() <= 28))
      Fail(DayText(today) + ": wrong pass opening");
    const int season = BattlePassData::battlePassSeason();
    // Within a season there is nothing more to compare. The first load finds lastSeason_ at -1, so
    // it is counted as a season seen but not checked as a change.
    if (season == lastSeason_) return;
    ++seasonsSeen;
    if (lastSeason_ >= 0 && season != lastSeason_ + 1) Fail(DayText(today) + ": season did not move by one");
    // wasUpgraded_ still holds the state from the last collection on an earlier day, which is the
    // old season's.
    if (dayIndex > 0 && lastSeason_ >= 0) CheckCleanSeason(today, wasUpgraded_);
    lastSeason_ = season;
  }

  void CheckCleanSeason(DateTime today, bool upgradedBefore) {
    for (BattlePassMission* m : BattlePassManager::battlePassData().availableMissionList)
      if (m->Progress() != 0 || m->IsTook()) Fail(DayText(today) + ": a new season's mission is not clean");
    for (auto& level : BattlePassManager::battlePassData().battlePassRewardsLevels)
      if (level.rewardsFree->IsTook()) Fail(DayText(today) + ": a new season's reward is taken");
    if (BattlePassManager::IsUpgradePass()) Fail(DayText(today) + ": last month's upgrade still counts");
    if (upgradedBefore) ++lapsedUpgrades;
  }

  void PlayLevel(DayRow& row) {
    MissionManager::RandomInGameMission();
    // The level is read before it is raised below, so the kills fit the target of the level being
    // won.
    const GameplayStat stat = PlayedLevel(UserData::CurrentLevel(), curve_);
    const float health = engine::Random::Range(20.0f, 100.0f);
    MatchProgressFeed::ReportMatchEnd(stat, true, health);
    UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
    // The end screen: the first three challenges pay three times their reward.
    std::vector<int64_t> payouts = MissionManager::InGamePayouts();
    int64_t total = 0;
    // The size test covers lists shorter than three. Payouts of 30, 60, 90 and 120 would add 180,
    // leaving out the fourth.
    for (int i = 0; i < kChallengeRows && i < static_cast<int>(payouts.size()); ++i) total += payouts[i];
    UserData::SetCoin(UserData::Coin() + total);
    // Reported before CollectDaily runs, so a mission for earning coins can be collected after the
    // same level.
    MatchProgressFeed::AddMissionProgress(MissionType::EarnCoin, total);
    row.challengeCoins += total;
    ++row.levels;
  }

  void CollectDaily(DayRow& row) {
    for (const auto& m : MissionManager::todayMissions()) {
      // Read before the call, because collecting may itself mark the mission as taken.
      const bool wasTaken = m->IsTook();
      const int64_t paid = MissionManager::CollectDailyMission(*m);
      if (paid > 0 && wasTaken) Fail("a taken daily mission paid again");
      if (paid > 0) {
        ++row.dailyPaid;
        row.dailyCoins += paid;
        dailyPaidTotal += paid;
      }
    }
    // All four taken: the ad for a fresh set (the stand-in ad always completes).
    if (MissionManager::AllDailyTaken()) {
      // Done after the loop, so the set is not renewed while it is being walked.
      MissionManager::ResetDailyMissionByAd();
      ++row.freshSets;
      ++freshSets;
    }
  }

  // An achievement may have several finished steps waiting, so each one is collected until a call
  // pays nothing.
  void CollectAchievements(DayRow& row) {
    for (const auto& a : MissionManager::achievements())
      while (MissionManager::CollectAchievement(*a) > 0) ++row.achievementSteps;
  }

  // Tries everything in the pass and lets the manager decide. A refusal for lack of the upgrade is
  // an expected result and is counted, not reported as a failure. Missions go before rewards, so a
  // reward they open can be taken in the same call.
  void CollectPass(DayRow& row) {
    for (BattlePassMission* m : BattlePassManager::battlePassData().availableMissionList) {
      Collect result = BattlePassManager::CollectMission(*m);
      if (result == Collect::Taken) ++row.passMissions;
      if (result == Collect::NeedsUpgrade) ++row.paidLocked;
    }
    for (auto& level : BattlePassManager::battlePassData().battlePassRewardsLevels)
      for (BattlePassReward* r :
           {level.rewardsFree.get(), level.rewardsPaid1.get(), level.rewardsPaid2.get()}) {
        Collect result = BattlePassManager::CollectReward(*r);
        if (result == Collect::Taken) ++row.passRewards;
        if (result == Collect::NeedsUpgrade) ++row.paidLocked;
      }
    if (row.paidLocked > 0) ++lockedPaidSeen;
    // Kept for CheckCleanSeason in the next month. PlayDay collects once more after MaybeUpgrade,
    // so an upgrade bought today is included.
    wasUpgraded_ = BattlePassManager::IsUpgradePass();
  }

  // Every other month the player buys a gem pack and upgrades on the 3rd (or on the first
  // day played, if later); the months between show the paid items locked.
  void MaybeUpgrade(int dayIndex, DayRow& row) {
    const DateTime today = GameClock::Today();
    const int monthIndex = DateTimeMonthIndex(today);
    // January 2026 is month 0, so the player upgrades in January, March and so on. The run begins
    // on the 20th, so the first upgrade falls on the first day.
    if (monthIndex % 2 != 0 || today.Day() < 3 || BattlePassManager::IsUpgradePass()) return;
    if (!BattlePassManager::IsAvailable()) return;
    // The price is granted first, so a refusal cannot be due to missing gems. The balance is then
    // read again to check that exactly the price was taken.
    UserData::SetGem(UserData::Gem() + BattlePassManager::kUpgradePrice);
    const int64_t gems = UserData::Gem();
    if (!BattlePassManager::TryUpgradeWithGems()) return Fail(DayText(today) + ": the upgrade was refused");
    if (UserData::Gem() != gems - BattlePassManager::kUpgradePrice) Fail("the upgrade did not cost 600 gems");
    row.upgradedToday = true;
    ++upgradedMonths;
    (void)dayIndex;
  }

  // January 2027 gives (2027 - 2026) * 12 + 1 - 1 = 12, so the count runs on across years.
  static int DateTimeMonthIndex(DateTime d) { return (d.Year() - kStartYear) * 12 + d.Month() - kStartMonth; }

  // Read once, when the object is made; Calendar creates it after EnsureGameContent has succeeded.
  engine::AnimationCurve curve_ = TargetCurve();
  int lastSeason_ = -1;
  bool wasUpgraded_ = false;
};

// The column widths here must match those in PrintTableRow, or the headings drift away from their
// values.
void PrintTableHeader() {
  std::fprintf(stderr, "%4s %-10s %3s %2s %4s %3s %5s %-43s %5s %5s %5s %6s %5s %4s %3s %8s\n", "day", "date",
               "ssn", "wk", "open", "upg", "level", "daily missions dealt", "paid", "fresh", "steps",
               "points", "pslvl", "rwds", "lck", "coins");
}

void PrintTableRow(const Json& r) {
  std::string dealt;
  for (const auto& t : r["dealt"]) dealt += (dealt.empty() ? "" : ",") + t.get<std::string>();
  // The arguments pass through a C format, so each get type must match its specifier; coins need
  // long long for %lld.
  std::fprintf(stderr, "%4d %-10s %3d %2d %4s %3s %5d %-43s %5d %5d %5d %6d %5d %4d %3d %8lld\n",
               r["day"].get<int>(), r["date"].get<std::string>().c_str(), r["season"].get<int>(),
               r["week"].get<int>(), r["passOpen"].get<bool>() ? "yes" : "no",
               r["upgraded"].get<bool>() ? "yes" : "no", r["level"].get<int>(), dealt.c_str(),
               r["dailyPaid"].get<int>(), r["freshSets"].get<int>(), r["achievementStepTotal"].get<int>(),
               r["passPoints"].get<int>(), r["passLevel"].get<int>(), r["passRewardsTaken"].get<int>(),
               r["paidLocked"].get<int>(), r["coins"].get<long long>());
}

// A second run on the same data dir: the last day played comes back with the same missions.
bool CheckResume(CalendarRun& run, const CalendarPlace& place, Json& summary) {
  // nextDay - 1 is the last day played, so the caller must make sure nextDay is above 0. At 22:00
  // the clock is later than that day's levels but still on the same date.
  engine::Services::Get().clock().Freeze(DayAt(place.nextDay - 1, 22));
  DayRow row;
  run.StartGame(place.nextDay - 1, row);
  const bool same = TodayNames() == place.lastToday && !row.newDeal;
  summary["resumedFromDay"] = place.nextDay;
  summary["resumedMissions"] = TodayNames();
  summary["resumedSameMissions"] = same;
  if (!same) run.Fail("the last day's daily missions did not come back on resuming");
  return same;
}

Json Calendar(engine::ScenarioContext& ctx) {
  const int days = ctx.options().value("days", kDefaultDays);
  const std::string dataDir = ctx.options().value("dataDir", std::string());
  std::string error;
  if (!EnsureGameContent(&error)) return {{"ok", false}, {"error", error}};

  engine::Clock& clock = engine::Services::Get().clock();
  // With no offset, the dates made by DayAt are also the dates the game sees.
  clock.SetUtcOffset(std::chrono::minutes(0));
  CalendarPlace place = dataDir.empty() ? CalendarPlace{} : ReadPlace(dataDir);
  CalendarRun run;
  Json summary = {
      {"days", days}, {"firstDay", place.nextDay + 1}, {"zone", "UTC"}, {"resumed", place.nextDay > 0}};
  if (place.nextDay > 0) CheckResume(run, place, summary);

  PrintTableHeader();
  const int64_t coinsBefore = UserData::Coin();
  int newDeals = 0;
  // nextDay is moved on after the loop, so the bounds stay fixed. With the default 70 days, a
  // second run on the same data dir plays indexes 70 to 139.
  for (int d = place.nextDay; d < place.nextDay + days; ++d) {
    clock.Freeze(DayAt(d, 9));
    DayRow row;
    run.StartGame(d, row);
    if (!row.newDeal) run.Fail(DayText(GameClock::Today()) + ": no fresh deal on a new day");
    newDeals += row.newDeal ? 1 : 0;
    run.PlayDay(d, row);
    Json line = run.RowJson(d, row);
    ctx.Emit(line);
    PrintTableRow(line);
  }
  place.nextDay += days;
  // Taken after the last day has been played, so it includes a set renewed by the ad and matches
  // what a later run should load.
  place.lastToday = TodayNames();
  if (!dataDir.empty()) WritePlace(dataDir, place);

  // Short runs fail here: 12 days from the start end on 31 January with one season seen, and the
  // 13th day is the first to cross a month end.
  if (run.seasonsSeen < 2) run.Fail("the run crossed no month end");
  if (run.lockedPaidSeen == 0) run.Fail("no paid item was ever locked");
  summary["lastDay"] = place.nextDay;
  summary["newDeals"] = newDeals;
  summary["freshSets"] = run.freshSets;
  summary["dailyCoins"] = run.dailyPaidTotal;
  summary["coinsEarned"] = UserData::Coin() - coinsBefore;
  summary["seasonsSeen"] = run.seasonsSeen;
  summary["upgradedMonths"] = run.upgradedMonths;
  summary["upgradesLapsed"] = run.lapsedUpgrades;
  summary["daysWithPaidLocked"] = run.lockedPaidSeen;
  summary["level"] = UserData::CurrentLevel();
  summary["passLevel"] = UserData::BattlePassLevel();
  summary["failures"] = run.failures;
  summary["ok"] = run.failures.empty();
  return summary;
}

}  // namespace

void RegisterCalendarScenario() { engine::Registry::RegisterScenario("calendar", Calendar); }

}  // namespace game
