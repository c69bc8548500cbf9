/*
 * Runs the tutorial and the training mode without a player at the controls and judges each run in
 * a JSON summary. TutorialRun enters through the start scene, lets a LevelBot finish the steps,
 * returns to the menu and starts the game again to see the tutorial skipped. TrainingRun builds
 * the gameplay scene directly, enters training from the menu and steps frame by frame while a
 * TrainingWatch counts deaths, refills and living enemies. Both use a MatchDriver for button taps
 * and share ReachMenu. Objects that may vanish between frames are held through Ref and tested
 * again after waiting.
 */
#include "game/scenarios/ModeScenarios.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/runtime/SceneManager.h"
#include "game/arena/DecalManager.h"
#include "game/arena/Map.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/AutoSpawnWeapon.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/TrainingModeController.h"
#include "game/match/TutorialController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/progression/DailyRewardUI.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LevelBot.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/SettingUI.h"
#include "game/screens/TutorialCompleteUI.h"

namespace game {

using engine::Json;

namespace mode_scenarios {

// Starts the game as a player does: the start scene, which loads the gameplay scene behind the
// loading bar. True once the gameplay scene's match controller is there.
bool StartGame(engine::ScenarioContext& ctx) {
  if (!engine::SceneManager::Instance().LoadScene("Start", ctx.options())) return false;
  return ctx.RunUntil(
      [] {
        return engine::SceneManager::Instance().current().name() == "Menu" && GameController::gInstance();
      },
      15.0f);
}

bool MenuShown() {
  MenuUI* menu = MenuUI::gInstance();
  // The screen object can exist while hidden, so its existence alone is not enough.
  return menu && menu->IsShow;
}

bool DailyRewardShown() {
  DailyRewardUI* daily = DailyRewardUI::gInstance();
  return daily && daily->IsShow;
}

// From the gameplay scene's start (or the tutorial's end) to the menu: the daily reward that
// greets a new day is taken on the way, once its show animation has finished.
bool ReachMenu(engine::ScenarioContext& ctx, MatchDriver& driver) {
  // The results of the first waits are ignored: whichever screen came, only the last wait decides
  // whether the menu was reached.
  ctx.RunUntil([] { return MenuShown() || DailyRewardShown(); }, 5.0f);
  // The loading screen may still cover everything for a moment.
  ctx.RunUntil([] { return !LoadUIAsync::gInstance() || !LoadUIAsync::gInstance()->IsShow; }, 5.0f);
  ctx.RunFor(0.6f);
  // Returns false when no reward is showing, which is an ordinary case here.
  driver.TakeDailyReward();
  return ctx.RunUntil([] { return MenuShown() && !DailyRewardShown(); }, 5.0f);
}

Json TutorialRun(engine::ScenarioContext& ctx) {
  ScenarioShots shot(ctx);
  // "ok" starts as false and is set only at the very end, so each early return reports a failed
  // run along with the values gathered up to then.
  Json summary = {{"ok", false}};
  auto fail = [&summary](const std::string& why) {
    summary["error"] = why;
    return summary;
  };
  std::string contentError;
  if (!EnsureGameContent(&contentError)) return fail(contentError);
  // Read before the game starts, as are the coins, so that both show the profile as it was before
  // this run.
  summary["playedBefore"] = TutorialController::IsPlayTutorial();
  const int64_t coinsBefore = UserData::Coin();
  if (!StartGame(ctx)) return fail("the game did not reach the gameplay scene");
  ctx.Step(2);

  engine::Ref<TutorialController> tutorial = TutorialController::gInstance();
  summary["tutorialStarted"] = tutorial && tutorial->start;
  // The scenario needs a profile that has not played the tutorial; with any other it ends here.
  if (!tutorial || !tutorial->start) return fail("a fresh profile did not start in the tutorial");
  shot("tutorial-start");
  engine::Scene& scene = ctx.scene();
  // From here on the bot plays; the scenario only watches and waits.
  scene.CreateGameObject("LevelBot")->AddComponent<LevelBot>();
  const float startedAt = engine::Time::time();
  Json steps = Json::object();
  // The callback refers to local variables, so the subscription must not outlive them. Times are
  // stored by step name, which means a step reported twice still takes one entry.
  engine::Subscription stepSub = tutorial->OnStepDone.Subscribe([&](TutorialController::Step step) {
    const float t = engine::Time::time() - startedAt;
    steps[TutorialController::StepName(step)] = t;
    ctx.Emit({{"step", TutorialController::StepName(step)}, {"t", t}});
    shot(std::string("done-") + TutorialController::StepName(step));
  });
  // A picture of each step a third of a second after it became current, its hint on screen.
  TutorialController::Step shownStep = TutorialController::Step::Done;
  int framesInStep = 0;
  const bool completed = ctx.RunUntil(
      [&] {
        if (tutorial && shot.enabled()) {
          const TutorialController::Step now = tutorial->CurrentStep();
          // The frame on which a step changes counts as 0, so 20 is reached a third of a second
          // later at 60 frames a second. Testing for exactly 20 gives one picture per stay in a
          // step.
          framesInStep = now == shownStep ? framesInStep + 1 : 0;
          shownStep = now;
          if (framesInStep == 20 && now != TutorialController::Step::Done)
            shot(std::string("step-") + TutorialController::StepName(now));
        }
        // The run is complete when the closing screen shows; the current step is not what ends the
        // wait.
        return TutorialCompleteUI::gInstance() && TutorialCompleteUI::gInstance()->IsShow;
      },
      240.0f);
  // Filled in before the test for completion, so a run that got stuck still lists the steps it
  // finished.
  summary["steps"] = steps;
  summary["tutorialSeconds"] = engine::Time::time() - startedAt;
  if (tutorial) {
    summary["enemiesMade"] = tutorial->enemiesMade();
    summary["weaponRestocks"] = tutorial->weaponRestocks();
  }
  // Ends the subscription before the scene is left, so no later tutorial event can write into the
  // recorded steps.
  stepSub = {};
  if (!completed) return fail("the tutorial did not complete (stuck at " +
                              std::string(tutorial ? TutorialController::StepName(tutorial->CurrentStep()) : "?") +
                              ")");
  ctx.RunFor(0.6f);
  shot("complete");
  // Measured before going to the menu, because a daily reward taken on the way would be added to
  // the sum.
  summary["coinsPaid"] = UserData::Coin() - coinsBefore;
  summary["playedStored"] = TutorialController::IsPlayTutorial();

  MatchDriver driver(scene, [&ctx](int n) { ctx.Step(n); });
  if (!driver.Tap("TutorialCompleteUI", "Group/Content/Menu")) return fail("no menu button on the closing screen");
  const bool menu = ReachMenu(ctx, driver);
  summary["menuReached"] = menu;
  summary["tutorialGone"] = TutorialController::gInstance() == nullptr;
  summary["coinsAfterMenu"] = UserData::Coin();
  // Anything beyond the tutorial's own payment came from the daily reward: with 100 coins before
  // and a payment of 50, a balance of 150 means none and 170 means one of 20.
  summary["dailyRewardAfter"] = UserData::Coin() > coinsBefore + TutorialCompleteUI::kRewardCoins;
  shot("menu");

  // The game started again on the same profile goes straight to the menu.
  if (!StartGame(ctx)) return fail("the second start did not reach the gameplay scene");
  ctx.RunFor(1.0f);
  TutorialController* again = TutorialController::gInstance();
  // Skipped means that there is no tutorial controller or that it has not started.
  const bool skipped = !(again && again->start);
  // The first driver is tied to the scene and controller of the first start, so the new scene gets
  // its own.
  MatchDriver second(ctx.scene(), [&ctx](int n) { ctx.Step(n); });
  const bool secondMenu = ReachMenu(ctx, second);
  summary["secondStartSkipsTutorial"] = skipped;
  summary["secondStartMenu"] = secondMenu;
  shot("second-start");
  // Six different steps must have reported; the count is of names, not of events.
  const bool allSteps = steps.size() == 6;
  summary["ok"] = allSteps && summary["coinsPaid"] == TutorialCompleteUI::kRewardCoins && menu &&
                  summary["tutorialGone"] == true && skipped && secondMenu;
  return summary;
}

// What the training run counts, frame by frame.
struct TrainingWatch {
  engine::Ref<SpiderController> counted;  // the last dead player fighter counted
  std::vector<engine::Ref<SpiderController>> deadEnemies;  // dead enemies not yet removed
  int deaths = 0;
  int enemyDeaths = 0;
  int maxAlive = 0;
  int standRefills = 0;
  // The weapon pointers serve only as identities to compare and are not followed, so it does not
  // matter if a weapon has been removed since.
  std::map<const AutoSpawnWeapon*, const void*> lastStandWeapon;
  bool revivalOrEnd = false;

  // Meant to be called once after each frame: it compares the present state with what it saw last,
  // and anything that comes and goes between two calls is missed.
  void Step(engine::Scene& scene, const GameController& game) {
    SpiderController* p = game.player.get();
    // A dead fighter can remain the controller's player for many frames; remembering it makes the
    // death count once. Its successor is a different object and is counted anew.
    if (p && p->IsDead() && counted.get() != p) {
      counted = p;
      ++deaths;
    }
    if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance()) {
      maxAlive = std::max(maxAlive, enemies->GetAliveEnemyCount());
      CountEnemyDeaths(*enemies);
    }
    for (AutoSpawnWeapon* stand : scene.FindObjectsOfType<AutoSpawnWeapon>()) {
      const void* w = stand->lastWeapon.get();
      // The first sight of a stand only records its weapon. If a stand holds A, then nothing, then
      // B, the empty frame stores null and B counts as one refill; a direct change from A to B
      // also counts as one.
      auto [it, fresh] = lastStandWeapon.emplace(stand, w);
      if (!fresh && w && it->second != w) ++standRefills;
      it->second = w;
    }
    const MatchPhase phase = game.phase();
    // Once set it stays set, so even a single frame in one of these phases is remembered.
    revivalOrEnd |= phase == MatchPhase::RevivalOffer || phase == MatchPhase::Ending || phase == MatchPhase::EndScreen;
  }

  // Each enemy counted once when it dies; its entry goes when the body is removed.
  void CountEnemyDeaths(const EnemySpawnManager& enemies) {
    // Drops entries whose body is gone, which keeps the list as short as the number of bodies
    // still lying about.
    std::erase_if(deadEnemies, [](const engine::Ref<SpiderController>& e) { return !e; });
    for (const auto& e : enemies.GetEnemyList()) {
      if (!e || !e->IsDead()) continue;
      const bool known = std::any_of(deadEnemies.begin(), deadEnemies.end(),
                                     [&](const engine::Ref<SpiderController>& d) { return d.get() == e.get(); });
      if (known) continue;
      deadEnemies.push_back(e);
      ++enemyDeaths;
    }
  }
};

Json TrainingRun(engine::ScenarioContext& ctx) {
  ScenarioShots shot(ctx);
  Json summary = {{"ok", false}};
  auto fail = [&summary](const std::string& why) {
    summary["error"] = why;
    return summary;
  };
  std::string contentError;
  if (!EnsureGameContent(&contentError)) return fail(contentError);
  BuildGameplayScene(ctx.scene(), ctx.options());
  ctx.Step(2);
  engine::Scene& scene = ctx.scene();
  engine::Ref<GameController> game = GameController::gInstance();
  engine::Ref<TrainingModeController> training = TrainingModeController::gInstance();
  if (!game || !training) return fail("the gameplay scene has no match or training controller");
  MatchDriver driver(scene, [&ctx](int n) { ctx.Step(n); });
  if (!ReachMenu(ctx, driver)) return fail("the menu did not come");
  // Training must leave the stored level alone; this is the value it is compared with at the end.
  const int levelBefore = UserData::CurrentLevel();
  if (!driver.Tap("MenuUI", "Group/Content/Training")) return fail("no training button on the menu");
  // Playing alone is not enough: the wait also asks for a player fighter, which the run needs from
  // its first frame.
  if (!ctx.RunUntil([&] { return training && training->IsPlaying() && game && game->player; }, 5.0f))
    return fail("training did not start");
  scene.CreateGameObject("LevelBot")->AddComponent<LevelBot>();
  shot("training-start");

  const float seconds = ctx.SecondsOr(60.0f);
  // Counts on 60 frames a second. The default 60 s give 3600 frames, with the forced death at
  // frame 1200, the picture at 1800, the burst at 2400 and a status line every 600.
  const int frames = static_cast<int>(seconds * 60.0f);
  TrainingWatch watch;
  // Taken after the bot was added, so that the bot does not show up as growth when compared with
  // "objectsAtEnd".
  const size_t objectsAtStart = scene.objectCount();
  int forcedDeaths = 0, bursts = 0;
  for (int frame = 1; frame <= frames && game && training; ++frame) {
    ctx.Step(1);
    watch.Step(scene, *game);
    SpiderController* p = game->player.get();
    // A death nobody caused a third of the way in, and two thirds in a burst without a death,
    // as a fighter stuck inside a wall gets.
    if (frame == frames / 3 && p && !p->IsDead()) {
      // Happens after this frame's count, so the watch sees the death on the next frame. If the
      // player is already dead on this exact frame, the forced death is left out and not made up
      // later.
      MatchDriver::Kill(p, nullptr);
      ++forcedDeaths;
    }
    if (frame == 2 * frames / 3 && p && !p->IsDead() && p->enabled() && p->health) {
      // Calls the burst directly without dealing damage. The watch counts only dead fighters, so
      // bursts are counted separately and added when respawns are judged.
      p->health->ExplodeInDirection({});
      ++bursts;
    }
    if (frame % 600 == 0)
      ctx.Emit({{"t", frame / 60},
                {"deaths", watch.deaths},
                {"respawns", training->spawnCount() - 1},
                {"alive", EnemySpawnManager::gInstance() ? EnemySpawnManager::gInstance()->GetAliveEnemyCount() : 0},
                {"enemyDeaths", watch.enemyDeaths},
                {"objects", scene.objectCount()},
                {"decals", DecalManager::Instance() ? DecalManager::Instance()->decalCount() : 0},
                {"points", game->currentMatchPoint()}});
    if (frame == frames / 2) shot("training");
  }
  if (!game || !training) return fail("the gameplay scene went away");
  // The first spawn starts the training and is no respawn: four spawns make three respawns.
  const int respawns = training->spawnCount() - 1;
  // A fighter that went in the last 2 s is still waiting for its successor.
  const bool respawnPending = training->RespawnPending();
  summary["seconds"] = seconds;
  summary["deaths"] = watch.deaths;
  summary["respawnPending"] = respawnPending;
  summary["enemyDeaths"] = watch.enemyDeaths;
  summary["objectsAtStart"] = objectsAtStart;
  summary["objectsAtEnd"] = scene.objectCount();
  summary["decalsAtEnd"] = DecalManager::Instance() ? DecalManager::Instance()->decalCount() : 0;
  summary["forcedDeaths"] = forcedDeaths;
  summary["burstsWithoutDeath"] = bursts;
  summary["respawns"] = respawns;
  summary["maxEnemiesAlive"] = watch.maxAlive;
  summary["standRefills"] = watch.standRefills;
  summary["points"] = game->currentMatchPoint();
  summary["levelUnchanged"] = UserData::CurrentLevel() == levelBefore;
  summary["revivalOrEndScreen"] = watch.revivalOrEnd;
  shot("training-end");

  // Home through the pause panel: nothing of training may be left, and no respawn may follow.
  driver.Tap("InGameUI", "Group/Setting");
  ctx.RunFor(0.5f);
  // Neither tap is checked on its own; if one misses, the menu does not appear and "homeMenu"
  // turns out false.
  driver.Tap("SettingUI", "Group/Content/Home");
  const bool menu = ctx.RunUntil(MenuShown, 5.0f);
  // Longer than the 2 s a respawn takes, so a fighter that still came back after leaving would be
  // there for the checks below.
  ctx.RunFor(3.0f);
  int weaponsLeft = 0;
  // The list may hold empty entries, so only those that still refer to a weapon are counted.
  if (WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance())
    for (const auto& w : weapons->GetWeaponList()) weaponsLeft += w ? 1 : 0;
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  const int enemiesLeft = enemies ? enemies->GetAliveEnemyCount() : 0;
  // All four must hold: no training map, no player, no living enemy and no weapon left.
  const bool cleared = !training->trainingMap && !game->player && enemiesLeft == 0 && weaponsLeft == 0;
  summary["homeWeaponsLeft"] = weaponsLeft;
  summary["homeEnemiesLeft"] = enemiesLeft;
  summary["homePlayerLeft"] = static_cast<bool>(game->player);
  summary["homeMenu"] = menu;
  summary["homeCleared"] = cleared;
  shot("home");
  // Each death and burst needs a respawn, with one allowed to be still on its way: 5 deaths and 1
  // burst pass with 5 respawns and one pending, as 6 >= 6. The peak of living enemies must be
  // above 2 but within the training limit, which shows that enemies kept coming and that the cap
  // held. At least one death and one stand refill are required, so a run in which nothing happened
  // does not pass.
  summary["ok"] = menu && cleared && !watch.revivalOrEnd && summary["levelUnchanged"] == true &&
                  game->currentMatchPoint() == 0.0f && watch.maxAlive <= TrainingModeController::kMaxEnemy &&
                  watch.maxAlive > 2 && respawns + (respawnPending ? 1 : 0) >= watch.deaths + bursts &&
                  watch.deaths >= 1 && watch.standRefills > 0;
  return summary;
}

}  // namespace mode_scenarios

void RegisterModeScenarios() {
  engine::Registry::RegisterScenario("tutorial-run", mode_scenarios::TutorialRun);
  engine::Registry::RegisterScenario("training-run", mode_scenarios::TrainingRun);
}

}  // namespace game
