#include "game/scenarios/LevelFight.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arena/JumpPad.h"
#include "game/arena/LaserTurret.h"
#include "game/arena/Map.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/arena/PortalController.h"
#include "game/data/GameData.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LevelBot.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Json;

namespace {

// A moment worth a picture, taken `delay` real seconds after it happened, once.
struct Moment {
  const char* name;
  float delay;
  float at = -1.0f;
  bool taken = false;
  void Happened() {
    if (at < 0.0f) at = engine::Time::unscaledTime();
  }
  bool Due() const { return at >= 0.0f && !taken && engine::Time::unscaledTime() >= at + delay; }
};

int FreeWeapons() {
  WeaponSpawnedManager* m = WeaponSpawnedManager::gInstance();
  return m ? static_cast<int>(m->GetCanPickupWeaponList().size()) : 0;
}

bool AnEnemyIsHurt() {
  EnemySpawnManager* m = EnemySpawnManager::gInstance();
  if (!m) return false;
  for (SpiderController* e : m->GetAliveEnemyList())
    if (e->health && e->health->CurrentHealth() < e->health->MaxHealth()) return true;
  return false;
}

// Height of the box round the fighter's colliders, units (0 when it has none).
float ColliderHeight(SpiderController& p) {
  bool first = true;
  engine::Bounds2D box;
  for (engine::Collider2D* c : p.GetComponentsInChildren<engine::Collider2D>()) {
    if (!c->enabled() || c->isTrigger()) continue;
    const engine::Bounds2D b = c->bounds();
    if (first) box = b;
    box.Encapsulate(b.min);
    box.Encapsulate(b.max);
    first = false;
  }
  return first ? 0.0f : box.size().y;
}

// How tall the player's fighter shows on screen: its height standing, taken the first time it
// stands still, through the match camera's zoom now (pixels; 0 before it has stood).
struct FighterOnScreen {
  float standingHeight = 0.0f;
  float Pixels(engine::Scene& scene, SpiderController& p) {
    if (standingHeight <= 0.0f && p.IsStandingUpright() && !p.IsMoving() && p.bodyRigidbody &&
        p.bodyRigidbody->velocity().magnitude() < 5.0f)
      standingHeight = ColliderHeight(p);
    engine::Camera* cam = engine::Camera::main(scene);
    return cam ? standingHeight * cam->pixelsPerUnit() : 0.0f;
  }
};

Json Status(GameController& g, SpiderController* p, const LevelBot& bot, float fightTime, float fighterPx) {
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  Json line = {{"t", static_cast<int>(fightTime + 0.5f)},
               {"doing", bot.doing()},
               {"points", g.currentMatchPoint()},
               {"target", g.TargetPoint()},
               {"enemiesAlive", enemies ? enemies->GetAliveEnemyCount() : 0},
               {"freeWeapons", FreeWeapons()}};
  if (p) {
    if (fighterPx > 0.0f) line["fighterPx"] = static_cast<int>(fighterPx + 0.5f);
    line["x"] = static_cast<int>(p->GetPosition().x);
    line["y"] = static_cast<int>(p->GetPosition().y);
    Weapon* w = p->weaponManager ? p->weaponManager->equippedWeapon.get() : nullptr;
    line["weapon"] = w ? w->gameObject().name : "";
    if (p->stat) {
      line["shots"] = p->stat->shoot;
      line["damage"] = p->stat->damage;
      line["kills"] = p->stat->kill;
    }
  }
  return line;
}

// Maps without an enemy spawner get their enemies from the scenario: one at a time at a
// player spawn point away from the player, while the points are below the target.
void PlaceEnemyWithoutSpawner(GameController& g, engine::ScenarioContext& ctx) {
  Map* map = g.currentPlayingMap.get();
  SpiderController* p = g.player.get();
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  if (!map || !p || !enemies || map->GetComponentInChildren<IEnemySpawnSwitch>(true)) return;
  if (enemies->GetAliveEnemyCount() > 0 || g.currentMatchPoint() >= g.TargetPoint()) return;
  engine::Vector2 at = map->GetPlayerSpawnPosition();
  for (int i = 0; i < 8 && (at - p->GetPosition()).magnitude() < 60.0f; ++i)
    at = map->GetPlayerSpawnPosition();
  if (g.SpawnEnemy(at, true)) ctx.Emit({{"placed", "an enemy (the map has no enemy spawner)"}});
}

// What the arena's hazards did so far in this level, to whoever met them. The hazards are
// looked for in the map once a second (and when the map changes); their counts are read every
// frame, so a hazard removed mid-level still leaves what it counted.
struct HazardsMet {
  int jumpPadLaunches = 0;
  int teleports = 0;
  unsigned turretBurns = 0;
  bool weightless = false;

  void Look(engine::Scene& scene, const Map* map, bool rescan) {
    if (engine::PhysicsWorld::Of(scene).gravity() == engine::Vector2{}) weightless = true;
    if (!map) return;
    if (rescan || scanned_.get() != map) Scan(*map);
    int launches = 0, trips = 0;
    unsigned burns = 0;
    for (JumpPad* pad : pads_)
      if (pad) launches += pad->launches();
    for (PortalController* pair : portals_)
      if (pair) trips += pair->teleports();
    for (LaserTurret* turret : turrets_)
      if (turret) burns += turret->burns();
    jumpPadLaunches = std::max(jumpPadLaunches, launches);
    teleports = std::max(teleports, trips);
    turretBurns = std::max(turretBurns, burns);
  }
  Json ToJson() const {
    return {{"jumpPadLaunches", jumpPadLaunches}, {"teleports", teleports}, {"turretBurns", turretBurns},
            {"weightless", weightless}};
  }

 private:
  template <class T>
  static std::vector<engine::Ref<T>> Refs(const Map& map) {
    std::vector<engine::Ref<T>> out;
    for (T* t : map.GetComponentsInChildren<T>(true)) out.emplace_back(t);
    return out;
  }
  void Scan(const Map& map) {
    scanned_ = &map;
    pads_ = Refs<JumpPad>(map);
    portals_ = Refs<PortalController>(map);
    turrets_ = Refs<LaserTurret>(map);
  }
  engine::Ref<const Map> scanned_;
  std::vector<engine::Ref<JumpPad>> pads_;
  std::vector<engine::Ref<PortalController>> portals_;
  std::vector<engine::Ref<LaserTurret>> turrets_;
};

// Makes the level's arena draw land on `mapId`: the deal of the level's pool holds only it.
bool DealArenaNext(int mapId, std::string* error) {
  if (!GameData::GetMap(mapId)) {
    *error = "no arena with id " + std::to_string(mapId);
    return false;
  }
  const char* pool = UserData::CurrentLevel() < 10 ? "EasyMapLeft" : "MapLeft";
  ProfileStorage::SetIntList(pool, {mapId}, '_');
  return true;
}

}  // namespace

Json LevelFight(engine::ScenarioContext& ctx) {
  // Wall clock and game clock from here, so the summary can say how fast the run played.
  const auto runWallStart = std::chrono::steady_clock::now();
  const float runGameStart = engine::Time::unscaledTime();
  const float maxSeconds = ctx.options().value("seconds", 120.0f);
  ScenarioShots Shot(ctx);
  std::string error;
  if (!EnsureGameContent(&error)) return {{"ok", false}, {"error", error}};
  MatchProgressFeed::Clear();
  UserData::SetShowDamage(true);  // as a player would switch the numbers on in the settings
  BuildGameplayScene(ctx.scene(), ctx.options());
  ctx.Step(2);
  // Held across frames, so a Ref: it reads as gone if the scene is torn down under the run.
  engine::Ref<GameController> game = GameController::gInstance();
  if (!game) return {{"ok", false}, {"error", "the gameplay scene has no match controller"}};
  MatchDriver driver(ctx.scene(), [&ctx](int n) { ctx.Step(n); });
  const int levelBefore = UserData::CurrentLevel();
  Json summary = {{"levelBefore", levelBefore}};
  if (ctx.options().contains("map") && !DealArenaNext(ctx.options()["map"].get<int>(), &error))
    return {{"ok", false}, {"error", error}};
  if (!driver.PlayToFight([](const std::string&) {}, &error)) {
    summary["ok"] = false;
    summary["error"] = error;
    return summary;
  }

  engine::Ref<LevelBot> bot = ctx.scene().CreateGameObject("LevelBot")->AddComponent<LevelBot>();
  Moment pickup{"pickup", 0.25f}, hit{"hit", 0.35f}, burst{"burst", 0.12f}, score{"score", 1.0f},
      end{"end", 1.0f};
  int pickups = 0;
  engine::Subscription onWeapon;
  if (SpiderController* p = game->player.get())
    onWeapon = p->weaponManager->OnWeaponChange.Subscribe([&](Weapon* w) {
      if (w && bot && bot->doing() == "fetch") {
        ++pickups;
        pickup.Happened();
      }
    });
  const float start = engine::Time::unscaledTime();
  const auto fightWallStart = std::chrono::steady_clock::now();
  float nextStatus = 0.0f;
  int killsSeen = 0;
  bool revived = false;
  bool won = false;
  HazardsMet hazards;
  float pixelsSum = 0.0f, pixelsMin = std::numeric_limits<float>::infinity();
  int pixelsCount = 0;
  FighterOnScreen onScreen;
  while (engine::Time::unscaledTime() - start < maxSeconds) {
    ctx.Step(1);
    const float t = engine::Time::unscaledTime() - start;
    if (!game || !bot) break;
    if (t > 6.0f) PlaceEnemyWithoutSpawner(*game, ctx);
    hazards.Look(ctx.scene(), game->currentPlayingMap.get(), t >= nextStatus);
    SpiderController* p = game->player.get();
    if (AnEnemyIsHurt()) hit.Happened();
    if (p && p->stat && p->stat->kill > killsSeen) {
      killsSeen = p->stat->kill;
      burst.Happened();
      score.Happened();
      ctx.Emit({{"kill", killsSeen}, {"t", t}, {"points", game->currentMatchPoint()}});
    }
    for (Moment* m : {&pickup, &hit, &burst, &score, &end})
      if (m->Due()) {
        Shot(m->name);
        m->taken = true;
      }
    if (t >= nextStatus) {
      const float px = p && !p->IsDead() ? onScreen.Pixels(ctx.scene(), *p) : 0.0f;
      Json line = Status(*game, p, *bot, t, px);
      if (line.contains("fighterPx")) {
        pixelsSum += px;
        pixelsMin = std::min(pixelsMin, px);
        ++pixelsCount;
      }
      ctx.Emit(line);
      nextStatus += 1.0f;
    }
    if (game->phase() == MatchPhase::EndScreen) {
      end.Happened();
      if (end.taken) break;
    }
    // The player fell: take the revival once, as a player would; a second fall ends the level.
    if (game->phase() == MatchPhase::RevivalOffer && !revived) {
      driver.Run(0.5f);
      revived = driver.Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo");
      ctx.Emit({{"revival", revived ? "watched the video" : "no revival button"}});
      if (!revived) break;
    }
  }
  won = UserData::CurrentLevel() > levelBefore;
  const auto wallNow = std::chrono::steady_clock::now();
  const double fightWall = std::chrono::duration<double>(wallNow - fightWallStart).count();
  const double runWall = std::chrono::duration<double>(wallNow - runWallStart).count();
  if (!game) {
    summary["ok"] = false;
    summary["error"] = "the match controller was gone before the end";
    return summary;
  }
  SpiderController* p = game->player.get();
  summary["ok"] = true;
  summary["win"] = won;
  summary["seconds"] = engine::Time::unscaledTime() - start;
  // How fast the level played: game seconds per wall second, over the fight alone and over the
  // whole run (menu, match start and fight).
  const double fightGame = engine::Time::unscaledTime() - start;
  const double runGame = engine::Time::unscaledTime() - runGameStart;
  summary["speed"] = {{"fightWallSeconds", fightWall},
                      {"fightGameSecondsPerWallSecond", fightWall > 0 ? fightGame / fightWall : 0.0},
                      {"runGameSeconds", runGame},
                      {"runWallSeconds", runWall},
                      {"runGameSecondsPerWallSecond", runWall > 0 ? runGame / runWall : 0.0}};
  summary["levelAfter"] = UserData::CurrentLevel();
  summary["points"] = game->currentMatchPoint();
  summary["target"] = game->TargetPoint();
  summary["pickups"] = pickups;
  summary["revived"] = revived;
  summary["kills"] = killsSeen;
  // The player's fighter on screen, once a second while it lived: mean and smallest height, px.
  if (pixelsCount > 0)
    summary["fighterPx"] = {{"mean", static_cast<int>(pixelsSum / pixelsCount + 0.5f)},
                            {"min", static_cast<int>(pixelsMin + 0.5f)}};
  summary["playerAlive"] = p && p->health && !p->health->dead;
  summary["phase"] = MatchPhaseName(game->phase());
  if (const Map* map = game->currentPlayingMap.get()) {
    summary["map"] = map->id;
    summary["mapName"] = map->gameObject().name;
  }
  summary["hazardsMet"] = hazards.ToJson();
  if (p && p->stat)
    summary["stat"] = {{"shoot", p->stat->shoot},
                       {"damage", p->stat->damage},
                       {"headshot", p->stat->headshot},
                       {"pickupWeapon", p->stat->pickupWeapon},
                       {"throwWeapon", p->stat->throwWeapon},
                       {"vacuum", p->stat->vacuum}};
  return summary;
}

}  // namespace game
