/*
 * Plays from the menu into a fight, then samples the weapon and enemy managers once per simulated
 * second. SpawnCheck drives the menus through MatchDriver, and each stage must be reached before
 * the next tap, or the run ends with an error naming the stage. In the fight, Census turns the
 * managers' state into one report line, and SwapForNearestWeapon takes one weapon off the floor at
 * the tenth second. The highest counts seen go into the summary beside the enemy limit.
 */
#include "game/scenarios/SpawnCheckScenario.h"

#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/arena/Map.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/match/WeaponSpawnerController.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenes/GameplayScene.h"
#include "game/templates/SpawnerTemplates.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/SpawnedWeaponEntry.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Json;

namespace {

Json Census(float second) {
  WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance();
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  // The alive list leaves out enemies still spawning, while the count includes them, so the
  // difference is the number spawning: 5 counted and 3 listed gives 2. A missing manager reports
  // zeros.
  const int alive = enemies ? static_cast<int>(enemies->GetAliveEnemyList().size()) : 0;
  const int living = enemies ? enemies->GetAliveEnemyCount() : 0;
  return {{"second", second},
          {"weaponsFree", weapons ? weapons->GetCanPickupWeaponList().size() : 0},
          {"weaponsRegistered", weapons ? weapons->GetWeaponList().size() : 0},
          {"enemiesAlive", alive},
          {"enemiesSpawning", living - alive}};
}

// The player swaps the gun in its hand for the nearest weapon lying free; its own is put away.
Json SwapForNearestWeapon(GameController& game) {
  SpiderController* player = game.player.get();
  WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance();
  if (!player || !player->weaponManager || !weapons) return {{"pickup", false}};
  Weapon* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (ISpawnedWeapon* entry : weapons->GetCanPickupWeaponList()) {
    // Entries of another kind, or whose weapon is gone, are skipped.
    auto* e = dynamic_cast<SpawnedWeaponEntry*>(entry);
    Weapon* w = e ? e->weapon.get() : nullptr;
    if (!w) continue;
    float d = engine::Vector2::Distance(w->GetPosition(), player->GetPosition());
    // The strict comparison keeps the first of two equally near weapons.
    if (d < best) best = d, nearest = w;
  }
  // Decided before the hand is emptied, so with nothing to pick up the player keeps its gun.
  if (!nearest) return {{"pickup", false}};
  // The old gun leaves the hand before its object is destroyed and before the new one is equipped.
  if (player->weaponManager->GetEquippedWeapon()) player->weaponManager->UnEquipWeapon();
  if (game.equippingWeapon) engine::Destroy(game.equippingWeapon.get());
  // Walking over is the fighter's business; here the weapon comes to the hand.
  nearest->transform().SetPosition(player->GetPosition() + engine::Vector2{0, 6});
  player->weaponManager->EquipWeapon(nearest);
  // The distance is the one measured before the weapon was moved to the player.
  return {{"pickup", true}, {"weaponId", nearest->Identifier.weaponId}, {"distance", best}};
}

Json SpawnCheck(engine::ScenarioContext& ctx) {
  const float seconds = ctx.SecondsOr(20.0f);
  const std::string shot = ctx.options().value("shot", std::string());
  const float shotAt = ctx.options().value("shotAt", 9.0f);
  std::string contentError;
  if (!EnsureGameContent(&contentError)) return {{"ok", false}, {"error", contentError}};
  // Registering again replaces nothing that matters and makes the scenario stand on its own.
  RegisterSpawnerTemplates();
  RegisterWeaponTemplates();

  BuildGameplayScene(ctx.scene(), ctx.options());
  // The new scene gets two steps before its match controller is looked up.
  ctx.Step(2);
  GameController* game = GameController::gInstance();
  if (!game) return {{"ok", false}, {"error", "the gameplay scene has no match controller"}};
  // The driver advances time only through this callback, so its waits run on the scenario's own
  // steps.
  MatchDriver driver(ctx.scene(), [&ctx](int n) { ctx.Step(n); });
  auto fail = [](const std::string& why) { return Json{{"ok", false}, {"error", why}}; };

  driver.Run(0.5f);
  driver.TakeDailyReward();  // a fresh profile is greeted by it before the menu
  if (!driver.Tap("MenuUI", "Group/Content/Play")) return fail("no play button on the menu");
  if (!driver.WaitFor(MatchPhase::ChooseWeapon, 10)) return fail("the weapon choice never opened");
  driver.Run(0.6f);
  if (!driver.Tap("ChooseWeaponPregameUI", "Group/Content/Fight")) return fail("no fight button");
  if (!driver.WaitFor(MatchPhase::Fight, 6)) return fail("the fight never started");
  ctx.Emit({{"fight", true}, {"map", game->currentPlayingMap ? game->currentPlayingMap->id : -1}});

  int maxFree = 0, maxAlive = 0, weaponsSeen = 0;
  bool shotTaken = false;
  Json pickup = {{"pickup", false}};
  // Fractions of a second are dropped: 7.9 gives seven rounds. A run shorter than ten never
  // reaches the swap, and its summary keeps the pickup as false.
  for (int second = 1; second <= static_cast<int>(seconds); ++second) {
    driver.Run(1.0f);
    // Done before the census, so the line for second 10 already reflects the swap.
    if (second == 10) pickup = SwapForNearestWeapon(*game), ctx.Emit(pickup);
    // Compared at whole seconds, so a shotAt of 8.5 takes the picture at second 9. If the run ends
    // earlier, no picture is made and the summary has no "shot".
    if (!shot.empty() && !shotTaken && static_cast<float>(second) >= shotAt) {
      engine::Screenshot::RenderSceneToPng(ctx.scene(), ctx.options().value("width", 1280),
                                           ctx.options().value("height", 720), shot);
      shotTaken = true;
    }
    Json line = Census(static_cast<float>(second));
    // Looked up anew each second; without a map or a spawner the line just lacks "weaponPause".
    if (auto* spawner = game->currentPlayingMap
                            ? game->currentPlayingMap->GetComponentInChildren<WeaponSpawnerController>(true)
                            : nullptr)
      line["weaponPause"] = spawner->spawnDelay;
    maxFree = std::max(maxFree, line["weaponsFree"].get<int>());
    // Adding the two parts gives back the full living count, so enemies still spawning count
    // towards the peak.
    maxAlive = std::max(maxAlive, line["enemiesAlive"].get<int>() + line["enemiesSpawning"].get<int>());
    weaponsSeen = std::max(weaponsSeen, line["weaponsRegistered"].get<int>());
    ctx.Emit(line);
  }
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  Json summary = Census(seconds);
  // True here means the fight was reached and run to its end. The peaks and the limit are reported
  // for comparison and don't change it.
  summary["ok"] = true;
  summary["maxWeaponsFree"] = maxFree;
  summary["maxEnemiesLiving"] = maxAlive;
  summary["maxWeaponsRegistered"] = weaponsSeen;
  summary["maxEnemy"] = enemies ? enemies->MaxEnemy : 0;
  summary["pickup"] = pickup;
  if (shotTaken) summary["shot"] = shot;
  return summary;
}

}  // namespace

void RegisterSpawnerScenarios() { engine::Registry::RegisterScenario("spawn-check", SpawnCheck); }

}  // namespace game
