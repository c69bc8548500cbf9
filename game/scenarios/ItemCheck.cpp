/*
 * Takes in-match items with one fighter and reports as JSON whether each did its work. A table
 * pairs an item type with a reading before the pickup and a judgement after it; the shared loop
 * runs the first, makes and feeds the item to the fighter, runs the second and merges both into
 * one record. Two entry points prepare the surroundings, a played level or a bare floor, and hand
 * the loop a scene, a frame stepper, a fighter and a picture hook. Game time advances only through
 * that stepper, so objects can vanish across it and are checked again afterwards. The thaw is
 * judged last, after the other items.
 */
#include "game/scenarios/ItemCheck.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/arena/InGameItem.h"
#include "game/arena/Map.h"
#include "game/arena/SpeedUpTrail.h"
#include "game/common/DamageInformation.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderPart.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/ItemSpawnController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/ItemTemplates.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace ItemCheck {

namespace {

// Turns seconds into frame counts for the stepper, so kFps / 2 is half a second.
constexpr int kFps = 60;
// Made this far above the fighter's body: in the picture, out of reach of its legs.
constexpr float kAboveFighter = 30.0f;
// The freeze lasts 5 s; the thaw is looked at a little after.
constexpr float kThawCheckSeconds = 5.3f;

// The name goes into the record and the picture names, and the thaw pass in TakeEachItem finds its
// record by the text "Freeze", so the two must stay in step.
const char* ItemName(ItemType t) {
  switch (t) {
    case ItemType::Heal:
      return "Heal";
    case ItemType::Freeze:
      return "Freeze";
    case ItemType::AmmoRestore:
      return "AmmoRestore";
    case ItemType::Immortal:
      return "Immortal";
    case ItemType::MoveSpeed:
      return "MoveSpeed";
  }
  return "?";
}

// Keeps one decimal for the report: 39.96 becomes 40.0.
float Rounded(float v) { return std::round(v * 10.0f) / 10.0f; }

// Counts living enemies whose frozen state equals the argument; without a spawn manager the count
// is 0.
int CountEnemies(bool frozen) {
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  int n = 0;
  if (enemies)
    for (SpiderController* e : enemies->GetAliveEnemyList())
      if (e->IsFreeze() == frozen) ++n;
  return n;
}

int CountAliveEnemies() {
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  return enemies ? static_cast<int>(enemies->GetAliveEnemyList().size()) : 0;
}

// Null when the fighter has no weapon manager or holds nothing; callers must test it.
Weapon* HeldWeapon(SpiderController& f) {
  return f.weaponManager ? f.weaponManager->equippedWeapon.get() : nullptr;
}

// Makes the item above the fighter, lets it float there through its first second, then brings
// it to the fighter's body until a limb takes it (walking over is the fighter's business).
bool TakeOne(const Round& r, ItemType type, const std::string& name) {
  // Worked out once, before any frame runs, so the item later returns to this same spot even if
  // the fighter has moved since.
  const Vector2 above = r.fighter.GetPosition() + Vector2{0, kAboveFighter};
  engine::GameObject* o =
      r.scene.Instantiate(kInGameItemTemplate, Json{{"type", static_cast<int>(type)}}, above, 0.0f, r.parent);
  // Held as a Ref because the item may be destroyed during the steps below; it then reads as null
  // and the loop ends.
  engine::Ref<InGameItem> item = o ? o->GetComponent<InGameItem>() : nullptr;
  if (!item) return false;
  // The extra 0.1 s carries the item past the time in which it cannot be taken, so the loop below
  // does not spend its tries on that.
  r.step(static_cast<int>((InGameItem::kUntakeableSeconds + 0.1f) * kFps));
  if (r.shot) r.shot(name + "-floating");
  // Up to 60 frames, one second, for a limb to touch it. The position is set anew each frame
  // because the fighter may move.
  for (int i = 0; i < kFps && item && !item->taken(); ++i) {
    item->transform().SetPosition(r.fighter.GetPosition());
    r.step(1);
  }
  // Read before the half second of dissolving, during which the item may go and could no longer be
  // asked.
  const bool taken = item && item->taken();
  // As when a fighter runs through an item: it stays where it floated while it dissolves.
  if (item) item->transform().SetPosition(above);
  r.step(kFps / 2);  // the pop and the effect under way
  if (r.shot) r.shot(name + "-taken");
  return taken;
}

// The record returned by the first function is passed to the second, so whatever is to be compared
// must be stored there under the same key. The second must set "works".
struct Check {
  ItemType type;
  std::function<Json(SpiderController&)> before;
  std::function<Json(SpiderController&, const Json& before)> after;
};

// The order here is the order of taking. With the freeze first, the frames spent on the later
// items count toward its 5 s.
std::vector<Check> Checks() {
  return {
      {ItemType::Freeze,
       [](SpiderController&) {
         return Json{{"enemiesAlive", CountAliveEnemies()}};
       },
       [](SpiderController&, const Json& b) {
         // At least one enemy must have been alive before the item was made, and as many must be
         // frozen now: 2 alive and 2 frozen passes, 2 alive and 1 frozen fails.
         const int frozen = CountEnemies(true);
         return Json{{"enemiesFrozen", frozen},
                     {"works", b["enemiesAlive"].get<int>() > 0 && frozen == b["enemiesAlive"].get<int>()}};
       }},
      {ItemType::Heal,
       [](SpiderController& f) {
         // The judgement wants health under 50 before and over 99.9 after, so a fighter already in
         // full health would prove nothing.
         f.RestoreHealth(40.0f);
         return Json{{"healthBefore", Rounded(f.GetHealthPercent())},
                     {"healEffectsBefore", f.spiderParticle ? f.spiderParticle->healCount() : 0}};
       },
       [](SpiderController& f, const Json& b) {
         const float health = f.GetHealthPercent();
         const int heals = f.spiderParticle ? f.spiderParticle->healCount() : 0;
         // The heal effect is only reported; "works" rests on the health alone.
         return Json{{"healthAfter", Rounded(health)},
                     {"healEffect", heals > b["healEffectsBefore"].get<int>()},
                     {"works", health > 99.9f && b["healthBefore"].get<float>() < 50.0f}};
       }},
      {ItemType::AmmoRestore,
       [](SpiderController& f) {
         Weapon* w = HeldWeapon(f);
         if (!w) return Json{{"weapon", ""}};
         // Leaves one round, so that a refill shows as a rise above "ammoBefore".
         w->SetCurrentAmmo(1.0f, false);
         return Json{{"weapon", w->gameObject().name},
                     {"ammoBefore", w->CurrentAmmo()},
                     {"maxAmmo", w->MAXAmmo()},
                     {"shotsBefore", f.stat ? f.stat->shoot : 0}};
       },
       [](SpiderController& f, const Json& b) {
         Weapon* w = HeldWeapon(f);
         if (!w) return Json{{"works", false}, {"error", "no weapon held"}};
         // The refill is no shot: the level's shot count stays where it was.
         const int shots = f.stat ? f.stat->shoot : 0;
         // "maxAmmo" is missing when no weapon was held beforehand. Testing for it first keeps the
         // lookups after it from reading absent keys.
         return Json{{"ammoAfter", w->CurrentAmmo()},
                     {"shotsAfter", shots},
                     {"works", b.contains("maxAmmo") && w->CurrentAmmo() >= b["maxAmmo"].get<float>() &&
                                   w->CurrentAmmo() > b["ammoBefore"].get<float>() &&
                                   shots >= b["shotsBefore"].get<int>()}};
       }},
      {ItemType::Immortal,
       [](SpiderController& f) {
         return Json{{"immortalBefore", f.IsImmortal()}};
       },
       [](SpiderController& f, const Json&) {
         // A hard hit on a limb while immortal: the health must not move.
         const float health = f.health ? f.health->CurrentHealth() : 0.0f;
         if (auto* limb = f.GetComponentInChildren<SpiderPart>())
           limb->Damage(MakeDamageInformation("item-check", 80.0f), nullptr);
         // Compared exactly, so the smallest loss of health counts as a hit that got through.
         const bool unhurt = f.health && f.health->CurrentHealth() == health;
         const bool shield = f.spiderParticle && f.spiderParticle->shieldPlaying();
         return Json{{"immortal", f.IsImmortal()},
                     {"hitBlocked", unhurt},
                     {"shieldEffect", shield},
                     {"works", f.IsImmortal() && unhurt}};
       }},
      {ItemType::MoveSpeed,
       [](SpiderController& f) {
         return Json{{"moveMultiplierBefore", f.movementForceMultipliByTakeItem},
                     {"jumpMultiplierBefore", f.jumpForceMultipliByTakeItem}};
       },
       [](SpiderController& f, const Json&) {
         // Trails are searched across the whole scene and matched by the fighter they point to, so
         // another fighter's streak does not count.
         bool streak = false;
         for (SpeedUpTrail* t : f.scene().FindObjectsOfType<SpeedUpTrail>())
           streak = streak || t->spider.get() == &f;
         // The multipliers must equal the fighter's own configured amounts. The last condition
         // rejects a movement amount of 1, with which an unchanged multiplier would match too.
         return Json{{"streakEffect", streak},
                     {"moveMultiplier", f.movementForceMultipliByTakeItem},
                     {"jumpMultiplier", f.jumpForceMultipliByTakeItem},
                     {"works", f.movementForceMultipliByTakeItem == f.speedUpAmountIncreaseByTakeItem &&
                                   f.jumpForceMultipliByTakeItem == f.jumpAmountIncreaseByTakeItem &&
                                   f.speedUpAmountIncreaseByTakeItem > 1.0f}};
       }},
  };
}

}  // namespace

Json TakeEachItem(const Round& r) {
  Json items = Json::array();
  bool ok = true;
  float frozenAt = -1.0f;
  // The fighter can be destroyed while frames run, so it is tested through a Ref at the start of
  // each item and again after the pickup.
  engine::Ref<SpiderController> fighter = &r.fighter;
  for (const Check& c : Checks()) {
    const std::string name = ItemName(c.type);
    // A lost fighter does not end the loop: the remaining kinds each get a failed record, so the
    // report still lists them all.
    if (!fighter || fighter->IsDead()) {
      items.push_back({{"type", name}, {"works", false}, {"error", "the fighter is gone"}});
      ok = false;
      continue;
    }
    Json record = c.before(*fighter);
    const float pickupsBefore = fighter->stat ? fighter->stat->pickupItem : 0.0f;
    record["taken"] = TakeOne(r, c.type, name);
    if (!fighter) {
      items.push_back({{"type", name}, {"works", false}, {"error", "the fighter is gone"}});
      ok = false;
      continue;
    }
    // TakeOne ran another half second after the pickup, so this mark lies about 0.5 s late and the
    // thaw is looked at about 5.8 s after the real pickup. It stays at -1 if the fighter was lost,
    // which skips the thaw check.
    if (c.type == ItemType::Freeze) frozenAt = engine::Time::time();
    Json after = c.after(*fighter, record);
    // Keys from the later reading replace equal ones from the earlier.
    record.update(after);
    // Exactly one more pickup is required; none or two both fail.
    record["pickupCounted"] = fighter->stat && fighter->stat->pickupItem == pickupsBefore + 1.0f;
    // Narrows the item's own verdict: the effect alone is not enough without the pickup and its
    // count.
    record["works"] =
        record["works"].get<bool>() && record["taken"].get<bool>() && record["pickupCounted"].get<bool>();
    record["type"] = name;
    ok = ok && record["works"].get<bool>();
    items.push_back(record);
    if (c.type == ItemType::MoveSpeed && r.shot) {
      // A picture of the streak as the sped-up fighter runs toward the middle of the arena.
      fighter->OnMove({fighter->GetPosition().x > 0.0f ? -1.0f : 1.0f, 0.0f});
      r.step(kFps / 3);
      r.shot(name + "-running");
      // Releases the movement input, which would otherwise stay set after the picture.
      fighter->OnMove({});
    }
  }
  // The freeze ends by itself 5 s after it was taken.
  for (Json& item : items) {
    if (item["type"] != "Freeze" || frozenAt < 0.0f) continue;
    // Only the time still missing is stepped. Frozen at 10 s with the clock at 13.04 s leaves 2.26
    // s, which is 135.6 frames, cut to 135 and raised to 136 so the wait is not short.
    const float wait = frozenAt + kThawCheckSeconds - engine::Time::time();
    if (wait > 0.0f) r.step(static_cast<int>(wait * kFps) + 1);
    // Reported only, as enemies that came in after the freeze are counted too; the verdict rests
    // on none being still frozen.
    item["enemiesThawedAfter5s"] = CountEnemies(false);
    item["enemiesStillFrozen"] = CountEnemies(true);
    const bool thawed = item["enemiesStillFrozen"].get<int>() == 0;
    item["works"] = item["works"].get<bool>() && thawed;
    ok = ok && thawed;
  }
  return {{"ok", ok}, {"items", items}};
}

Json InASandbox(engine::ScenarioContext& ctx, const std::function<void(const std::string&)>& shot) {
  std::string error;
  if (!EnsureGameContent(&error)) return {{"ok", false}, {"error", error}};
  engine::TemplateRegistry& templates = engine::TemplateRegistry::Global();
  // The template registry is global and may already be filled by earlier work, so each group is
  // registered only when its template is absent.
  if (!templates.Has(kFighterTemplate)) RegisterFighterTemplates();
  if (!templates.Has(kBulletTemplate)) RegisterWeaponTemplates();
  if (!templates.Has(kInGameItemTemplate)) RegisterItemTemplates(templates);
  engine::Scene& scene = ctx.scene();
  scene.Clear();
  FighterSandbox::AddFloor(scene, 900.0f);
  GameController* game = nullptr;
  {
    engine::Scene::BuildScope build(scene);
    game = scene.CreateGameObject("GameController")->AddComponent<GameController>();
    scene.CreateGameObject("EnemySpawnManager")->AddComponent<EnemySpawnManager>();
    scene.CreateGameObject("WeaponSpawnedManager")->AddComponent<WeaponSpawnedManager>();
  }
  ctx.Step(1);
  SpiderController* player = game->SpawnPlayer({-40, 0});
  if (!player) return {{"ok", false}, {"error", "no player fighter"}};
  // The ammunition check fails without a held weapon, and the freeze check without a living enemy.
  game->EquipWeaponForPlayer();
  game->SpawnEnemy({60, 0}, false);
  game->SpawnEnemy({120, 0}, false);
  AddSandboxCamera(scene, {0, 40}, 150.0f, player);
  ctx.Step(kFps);  // everyone settles on the floor
  // The null parent puts the items at the scene root.
  Round round{scene, [&ctx](int n) { ctx.Step(n); }, *player, nullptr, shot};
  return TakeEachItem(round);
}

}  // namespace ItemCheck

namespace {

Json RunItemCheck(engine::ScenarioContext& ctx) {
  ScenarioShots shot(ctx);
  std::string error;
  if (!EnsureGameContent(&error)) return {{"ok", false}, {"error", error}};
  BuildGameplayScene(ctx.scene(), ctx.options());
  ctx.Step(2);
  engine::Ref<GameController> game = GameController::gInstance();
  if (!game) return {{"ok", false}, {"error", "the gameplay scene has no match controller"}};
  MatchDriver driver(ctx.scene(), [&ctx](int n) { ctx.Step(n); });
  if (!driver.PlayToFight([](const std::string&) {}, &error)) return {{"ok", false}, {"error", error}};
  // Read only after PlayToFight, which brings the match to its fight.
  Map* map = game->currentPlayingMap.get();
  ItemSpawnController* spawner = map ? map->GetComponentInChildren<ItemSpawnController>(true) : nullptr;
  // Only the check's own items: the map's spawner is switched off.
  if (spawner) spawner->StartSpawn(false);
  ctx.Emit({{"fight", true}, {"map", map ? map->id : -1}});
  // The freeze is best seen on a full house: wait for the level's enemies (at least one).
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  const int full = enemies ? enemies->MaxEnemy : 1;
  // The result is not tested: if the level is not full after 15 s, one living enemy is enough to
  // go on.
  driver.WaitUntil([full] { return ItemCheck::CountAliveEnemies() >= full; }, 15.0f);
  if (ItemCheck::CountAliveEnemies() == 0) return {{"ok", false}, {"error", "no enemy came in"}};
  // Fetched after the wait, since the fighter may have gone while frames ran.
  SpiderController* player = game->player.get();
  if (!player) return {{"ok", false}, {"error", "no player fighter"}};

  // The picture hook is always set here, so the short run after the speed item takes place in this
  // scenario.
  ItemCheck::Round round{ctx.scene(), [&ctx](int n) { ctx.Step(n); }, *player,
                         spawner ? &spawner->gameObject() : nullptr,
                         [&shot](const std::string& m) { shot(m); }};
  Json result = ItemCheck::TakeEachItem(round);
  for (const Json& item : result["items"]) ctx.Emit(item);
  return {{"ok", result["ok"]}, {"items", result["items"]}, {"map", map ? map->id : -1}};
}

}  // namespace

void RegisterItemCheck() { engine::Registry::RegisterScenario("item-check", RunItemCheck); }

}  // namespace game
