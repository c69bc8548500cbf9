/*
 * Walks the progression screens in one go by tapping real buttons and checks that each reward was
 * paid. The scenario freezes the clock, builds the gameplay scene and hands a MatchDriver to Tour,
 * whose steps share one summary and one list of things that could not be found. A failed step does
 * not stop the tour: it is noted, the next one is tried, and the verdict comes at the end. The
 * order matters, as winning a level leads back to the menu, from which each later step opens its
 * own screen.
 */
#include "game/scenarios/ProgressionTour.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/MissionManager.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"

namespace game {

using engine::Json;

namespace {

// The 5th of March 2026, 10:00 UTC: the first week of a season, the pass open.
engine::Clock::TimePoint TourDay() {
  using namespace std::chrono;
  return engine::Clock::TimePoint(sys_days(year(2026) / month(3) / day(5)) + hours(10));
}

// Holds references to locals of the scenario function, so it must not outlive that call. It is
// filled by position, so the order of the fields matters there.
struct Tour {
  engine::ScenarioContext& ctx;
  MatchDriver& driver;
  ScenarioShots& shot;
  Json summary = Json::object();
  std::vector<std::string> missing;

  // Only a tap that landed is followed by 0.6 seconds for the screen to react. One that failed is
  // recorded as "screen/path", which alone makes the final ok false.
  bool Tap(const std::string& screen, const std::string& path) {
    if (driver.Tap(screen, path)) {
      driver.Run(0.6f);
      return true;
    }
    missing.push_back(screen + "/" + path);
    return false;
  }
  // A box that is not there is no error: nothing is added to missing, and the wait happens all the
  // same.
  void CloseMessageBox() {
    MessageBoxManager* boxes = MessageBoxManager::gInstance();
    MessageBoxUI* box = boxes ? boxes->TopBox() : nullptr;
    if (box && box->btnOk) driver.Tap(box->btnOk.get());
    driver.Run(0.6f);
  }

  // An early return leaves endScreenCoins out of the summary, which the final check reads as 0.
  void WinALevel() {
    std::string error;
    if (!driver.PlayToFight([this](const std::string& moment) { shot("level-" + moment); }, &error))
      return missing.push_back("fight: " + error);
    driver.Run(0.5f);
    shot("level-hud");
    GameController& g = driver.game();
    SpiderController* player = g.player.get();
    engine::Vector2 p = player ? player->GetPosition() : engine::Vector2{};
    // The position is read once, so the two enemies appear 70 to either side of the same point, 10
    // above it, and each is killed as soon as it is spawned, with the player passed as the killer.
    for (float dx : {70.0f, -70.0f})
      MatchDriver::Kill(g.SpawnEnemy(p + engine::Vector2{dx, 10}, true), player);
    if (!driver.WaitFor(MatchPhase::EndScreen, 10)) return missing.push_back("end screen");
    driver.Run(1.2f);
    shot("end-screen");
    EndgameUI* end = EndgameUI::gInstance();
    summary["endScreenCoins"] = end ? end->totalCoin : 0.0f;
    // The outcome of this wait is not tested; if the buttons stay hidden for 5 seconds, the tap is
    // tried anyway.
    driver.WaitUntil([end] { return end && end->buttonsShown(); }, 5.0f);
    Tap("EndgameUI", "Group/Content/Buttons/Menu");
    driver.Run(1.0f);
  }

  void DailyMissions() {
    DailyMission& first = *MissionManager::todayMissions().at(0);
    // Adds just what is lacking: an amount of 5 with 2 done adds 3. This comes before the screen
    // is opened, so the mission is complete when its button is tapped.
    MissionManager::AddMissionProgress(first.type, first.GetAmount() - first.Progress());
    const int64_t coins = UserData::Coin();
    Tap("MenuUI", "Group/Left/Mission");
    shot("daily-missions");
    Tap("DailyMissionUI", "Group/Content/Missions/Item0/Collect");
    shot("daily-collected");
    summary["dailyPaid"] = UserData::Coin() - coins;
    CloseMessageBox();
    Tap("DailyMissionUI", "Group/Content/Close");
  }

  void Achievements() {
    // Read before the tap, so the difference is what collecting paid. No progress is added here,
    // unlike for the missions; the first item relies on what was reached before.
    const int64_t coins = UserData::Coin();
    Tap("MenuUI", "Group/Left/Achievement");
    shot("achievements");
    Tap("AchievementUI", "Group/Content/List/Grid/Item0/Collect");
    shot("achievement-collected");
    summary["achievementPaid"] = UserData::Coin() - coins;
    CloseMessageBox();
    Tap("AchievementUI", "Group/Content/Close");
  }

  void BattlePass() {
    UserData::SetBattlePassPoint(UserData::BattlePassPoint() + 250);
    Tap("MenuUI", "Group/Right/BattlePass");
    shot("battle-pass");
    BattlePassRewardLevel& level1 = BattlePassManager::battlePassData().battlePassRewardsLevels.at(1);
    Tap("BattlePassUI", "Group/Content/Rewards/Track/Level1/Free");
    // Read before CollectAll, so it speaks for the single tap on the free reward.
    summary["freeRewardTaken"] = level1.rewardsFree->IsTook();
    shot("battle-pass-free-collected");
    Tap("BattlePassUI", "Group/Content/Rewards/Track/Level1/Paid1");
    shot("battle-pass-upgrade-offer");
    // The gems come after the tap on the paid reward, whose upgrade offer is pictured first. The
    // price is added to the balance, so the upgrade can be afforded whatever the profile held,
    // short of a debt.
    UserData::SetGem(UserData::Gem() + BattlePassManager::kUpgradePrice);
    Tap("BattlePassUpgradeUI", "Group/Content/Gem");
    summary["upgraded"] = BattlePassManager::IsUpgradePass();
    Tap("BattlePassUI", "Group/Content/CollectAll");
    summary["paidRewardTaken"] = level1.rewardsPaid1->IsTook();
    shot("battle-pass-elite");
  }
};

Json ProgressionTourScenario(engine::ScenarioContext& ctx) {
  ScenarioShots shot(ctx);
  std::string error;
  if (!EnsureGameContent(&error)) return {{"ok", false}, {"error", error}};
  engine::Services::Get().clock().SetUtcOffset(std::chrono::minutes(0));
  // Set before the scene is built, so anything it reads from the clock while being built already
  // sees this day. The zero offset makes local time equal UTC.
  engine::Services::Get().clock().Freeze(TourDay());
  BuildGameplayScene(ctx.scene(), ctx.options());
  ctx.Step(2);
  if (!GameController::gInstance())
    return {{"ok", false}, {"error", "the gameplay scene has no match controller"}};
  MatchDriver driver(ctx.scene(), [&ctx](int n) { ctx.Step(n); });
  driver.Run(0.5f);
  shot("menu");
  Tour tour{ctx, driver, shot, Json::object(), {}};
  tour.WinALevel();
  tour.DailyMissions();
  tour.Achievements();
  tour.BattlePass();
  Json s = tour.summary;
  s["missing"] = tour.missing;
  // Each value has a failing default, so a step that never wrote its key counts as failed and the
  // lookup does not throw.
  s["ok"] = tour.missing.empty() && s.value("endScreenCoins", 0.0f) > 0 && s.value("dailyPaid", 0) > 0 &&
            s.value("achievementPaid", 0) > 0 && s.value("freeRewardTaken", false) &&
            s.value("upgraded", false) && s.value("paidRewardTaken", false);
  return s;
}

}  // namespace

void RegisterProgressionTour() {
  engine::Registry::RegisterScenario("progression-tour", ProgressionTourScenario);
}

}  // namespace game
