/*
 * Plays one level from the menu to the end screen as the "match-flow" scenario and registers it
 * along with "level-fight". MatchFlow builds the gameplay scene, lets a MatchDriver reach the
 * fight, makes sure there are two enemies, then takes the winning or the losing branch. Both
 * branches meet again at the wait for the end screen, after which the summary is filled. Lines are
 * emitted along the way, and an early stop returns the summary gathered so far with "ok" false and
 * the reason.
 */
#include "game/scenarios/MatchScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "game/arena/Map.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/scenarios/LevelFight.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameplayScene.h"

namespace game {

using engine::Json;

namespace {

Json Stamp(const MatchDriver::PhaseStamp& s) {
  return {{"phase", MatchPhaseName(s.phase)}, {"gameTime", s.gameTime}, {"realTime", s.realTime}};
}

Json Reports() {
  Json out = Json::array();
  for (const ProgressReport& r : MatchProgressFeed::reports())
    out.push_back({{"to", r.manager}, {"type", r.type}, {"value", r.value}, {"set", r.set}});
  return out;
}

// Takes the line by value and adds to it, so {"killed": "by nobody"} comes back with "points" and
// "target" beside it.
Json Points(GameController& g, Json line = Json::object()) {
  line["points"] = g.currentMatchPoint();
  line["target"] = g.TargetPoint();
  return line;
}

Json MatchFlow(engine::ScenarioContext& ctx) {
  const bool lose = ctx.Flag("lose");
  // Only matters together with "lose"; the winning branch does not look at it.
  const bool decline = ctx.Flag("decline");
  ScenarioShots Shot(ctx);
  std::string contentError;
  if (!EnsureGameContent(&contentError)) return {{"ok", false}, {"error", contentError}};

  // The feed is shared by the whole process; cleared here, it holds only this run's reports when
  // Reports reads it at the end.
  MatchProgressFeed::Clear();
  BuildGameplayScene(ctx.scene(), ctx.options());
  ctx.Step(2);
  // Everything kept across frames is a Ref: a fighter may die, fall out or be removed while the
  // scenario waits, and then reads as gone instead of as freed memory.
  engine::Ref<GameController> game = GameController::gInstance();
  if (!game) return {{"ok", false}, {"error", "the gameplay scene has no match controller"}};
  // Made after the scene is built, since the driver subscribes to the controller that exists at
  // this moment.
  MatchDriver driver(ctx.scene(), [&ctx](int n) { ctx.Step(n); });
  driver.onPhase = [&](const MatchDriver::PhaseStamp& s) { ctx.Emit(Stamp(s)); };

  // Kept for the end, where a win is told by the stored level having risen.
  const int levelBefore = UserData::CurrentLevel();
  Json summary = {{"levelBefore", levelBefore}, {"lose", lose}};
  auto fail = [&](const std::string& why) {
    summary["ok"] = false;
    summary["error"] = why;
    return summary;
  };

  std::string error;
  // The shots object is passed as the moment callback, so each stage name becomes a picture name.
  if (!driver.PlayToFight(Shot, &error)) return fail(error);
  driver.Run(1.2f);

  engine::Ref<SpiderController> player = game->player.get();
  if (!player) return fail("no player fighter");
  // The map's enemy spawner brings two enemies in (the cap); a map without one gets them here.
  engine::Ref<EnemySpawnManager> enemies = EnemySpawnManager::gInstance();
  if (!enemies) return fail("the gameplay scene has no enemy manager");
  const bool bySpawner =
      game->currentPlayingMap && game->currentPlayingMap->GetComponentInChildren<IEnemySpawnSwitch>(true);
  // The wait also ends when the manager is gone, which the next check reports. Running out of time
  // is accepted, because the loop below makes up the missing enemies.
  if (bySpawner)
    driver.WaitUntil([enemies] { return !enemies || enemies->GetAliveEnemyList().size() >= 2; }, 12.0f);
  if (!game || !enemies) return fail("the match was torn down while enemies came in");
  if (!player) return fail("the player died before the fight");
  std::vector<engine::Ref<SpiderController>> alive;
  for (SpiderController* enemy : enemies->GetAliveEnemyList()) alive.emplace_back(enemy);
  engine::Vector2 p = player->GetPosition();
  // With one enemy alive, one is added 70 units to the right of the player; with none, a second
  // follows 70 units to the left. After the loop there are at least two entries, so the two
  // indexed reads below are in range, though a reference may still be empty.
  for (float dx : {70.0f, -70.0f})
    if (alive.size() < 2) alive.emplace_back(game->SpawnEnemy(p + engine::Vector2{dx, 10}, true));
  engine::Ref<SpiderController> first = alive[0];
  engine::Ref<SpiderController> second = alive[1];
  if (!first || !second) return fail("enemies could not be made");
  ctx.Emit({{"spawned", 2}, {"bySpawner", bySpawner}, {"alive", enemies->GetAliveEnemyCount()}});
  driver.Run(0.5f);
  Shot("play");
  if (!game || !player || !first || !second) return fail("a fighter was gone before the kills");

  if (!lose) {
    // One kill has an attacker and one has none, and the points are printed after each, so the two
    // lines show what each kind of kill adds to the score.
    MatchDriver::Kill(first, player);
    ctx.Emit(Points(*game, {{"killed", "by the player"}}));
    driver.Run(0.3f);
    // The frames just run may have removed the second enemy or the controller, so both are tested
    // again before use.
    if (!second || !game) return fail("the second enemy was gone before its kill");
    MatchDriver::Kill(second, nullptr);
    ctx.Emit(Points(*game, {{"killed", "by nobody"}}));
  } else {
    MatchDriver::Kill(player, first);
    ctx.Emit({{"killed", "the player"}});
    // The player's first death must lead to the offer within two seconds; what happens next
    // depends on "decline".
    if (!driver.WaitFor(MatchPhase::RevivalOffer, 2)) return fail("no revival offer");
    driver.Run(0.5f);
    Shot("revival-offer");
    if (decline) {
      if (!driver.Tap("RevivalUI_Rewarded", "Group/Content/NoThanks")) return fail("no decline button");
    } else {
      if (!driver.Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo")) return fail("no watch button");
      if (!driver.WaitFor(MatchPhase::Fight, 8)) return fail("the revival never came");
      driver.Run(0.5f);
      if (!game || !game->player) return fail("no revived player");
      // The fighter to kill is read from the controller again, as `player` refers to the one that
      // died. If the second enemy is gone by now, the death simply has no attacker.
      MatchDriver::Kill(game->player.get(), second);
      ctx.Emit({{"killed", "the revived player"}});
    }
  }
  // Reached by the win, the declined offer and the second death alike.
  if (!driver.WaitFor(MatchPhase::EndScreen, 10)) return fail("the level never ended");
  driver.Run(1.0f);
  Shot("end");
  if (!game) return fail("the match controller was gone at the end");

  summary["ok"] = true;
  // Level 4 before and 5 now is a win. "ok" is separate: it says that the run got through, so a
  // lost level also ends with "ok" true.
  summary["win"] = UserData::CurrentLevel() > levelBefore;
  summary["levelAfter"] = UserData::CurrentLevel();
  // Merges "points" and "target" into the summary beside the keys already there.
  summary.update(Points(*game));
  summary["revivalOffered"] = game->IsShowRevival;
  Json phases = Json::array();
  for (const auto& s : driver.phases()) phases.push_back(Stamp(s));
  summary["phases"] = phases;
  summary["reports"] = Reports();
  Json events = Json::array();
  for (const std::string& name : engine::Services::Get().analytics().RecentNames()) events.push_back(name);
  summary["analytics"] = events;
  return summary;
}

}  // namespace

void RegisterMatchScenes() {
  RegisterGameScenes();  // the scenarios play the game's own scenes
  engine::Registry::RegisterScenario("match-flow", MatchFlow);
  engine::Registry::RegisterScenario("level-fight", LevelFight);
}

}  // namespace game
