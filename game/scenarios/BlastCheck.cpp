/*
 * Checks blasts in a sandbox: one grenade must hurt fighters and arm a second grenade by its push,
 * and a thrown mine must stick to a fighter's limb and hurt that fighter. BlastCheck lines up the
 * fighters, lets them settle, runs the grenade part and then the mine part, calling Track along
 * the way to record health and movement. The order counts, because movement is measured from the
 * settled positions and both parts write to the same Watched entries.
 */
#include "game/scenarios/BlastCheck.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/Mine.h"
#include "game/weapons/WeaponTargets.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {

constexpr int kFragGrenadeId = 3;
constexpr int kSpiderMineId = 10;

// The name is stored as text, and health and moved keep the last tracked values, so a row can
// still be printed when the fighter itself is gone.
struct Watched {
  engine::Ref<SpiderController> fighter;
  std::string name;
  Vector2 start;
  float moved = 0.0f;
  float health = 100.0f;
};

template <class T>
T* MakeLying(engine::Scene& scene, int id, Vector2 at) {
  engine::GameObject* o = scene.Instantiate(WeaponTemplateName(id), at, 0.0f);
  return o ? o->GetComponent<T>() : nullptr;
}

// moved is the largest distance from the start seen in a tracked frame, not the final one: a
// fighter pushed 5 units that swings back to 2 still reports 5.
void Track(std::vector<Watched>& all) {
  for (Watched& w : all) {
    if (!w.fighter || !w.fighter->health) continue;
    w.moved = std::max(w.moved, Vector2::Distance(w.fighter->health->transform().position(), w.start));
    w.health = w.fighter->health->CurrentHealth();
  }
}

Json BlastCheck(engine::ScenarioContext& ctx) {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  engine::Scene& scene = ctx.scene();
  scene.Clear();
  FighterSandbox::AddFloor(scene);
  AddSandboxCamera(scene, {20, 20}, 130.0f, nullptr);
  ScenarioShots shot(ctx);
  std::vector<Watched> fighters;
  // The order matters: the mine part takes the last entry (130) as its target and the one before
  // it (100) as the thrower.
  const float xs[] = {-30, -10, 10, 34, 100, 130};
  for (float x : xs) {
    SpiderController* s = FighterSandbox::SpawnFighter(scene, {x, 0});
    if (!s) return {{"ok", false}, {"error", "no fighter template"}};
    s->RestoreHealth(100);
    fighters.push_back({s, "fighter at " + std::to_string(static_cast<int>(x)), {}});
  }
  ctx.Step(40);  // settle
  // Taken after settling, so the drop onto the floor does not count as a push.
  for (Watched& w : fighters) w.start = w.fighter->health->transform().position();

  // The first grenade lies among the first three with a short fuse; the second lies beyond the
  // damage reach of the first but within its push.
  auto* first = MakeLying<Grenade>(scene, kFragGrenadeId, {0, 3});
  auto* second = MakeLying<Grenade>(scene, kFragGrenadeId, {26, 3});
  if (!first || !second) return {{"ok", false}, {"error", "no grenade template"}};
  // A ref that reads false tells the loop that its grenade is gone, which is recorded as the time
  // of the blast.
  engine::Ref<Grenade> firstRef(first), secondRef(second);
  // Only the first grenade is used here; the second is left idle, so the scenario can see whether
  // the blast arms it.
  first->armTime = 0.3f;
  first->Use(true);
  float firstAt = -1, secondAt = -1;
  bool secondArmedByPush = false;
  const float start = engine::Time::time();
  for (int f = 0; f < 180 && (firstAt < 0 || secondAt < 0); ++f) {
    ctx.Step(1);
    if (!firstRef && firstAt < 0) firstAt = engine::Time::time() - start;
    if (firstAt >= 0 && engine::Time::time() - start > firstAt + 0.05f &&
        engine::Time::time() - start < firstAt + 0.07f)
      shot("grenade-blast");
    if (secondRef && secondRef->armed() && firstAt >= 0) secondArmedByPush = true;
    if (!secondRef && secondAt < 0) secondAt = engine::Time::time() - start;
    Track(fighters);
  }
  ctx.Step(30);
  Track(fighters);
  shot("after-grenades");

  // The fighter at 100 throws an armed mine at the one at 130.
  Watched& host = fighters.back();
  SpiderController* thrower = fighters[fighters.size() - 2].fighter.get();
  auto* mine = MakeLying<Mine>(scene, kSpiderMineId, thrower->GetPosition() + Vector2{0, 8});
  engine::Ref<Mine> mineRef(mine);
  std::string stuckOn = "nothing";
  float mineAt = -1;
  if (mine && thrower->weaponManager) {
    thrower->weaponManager->EquipWeapon(mine);
    ctx.Step(10);
    thrower->weaponManager->OnFire(true);
    thrower->weaponManager->AimDirection(Vector2{1.0f, 0.25f}.normalized());
    ctx.Step(5);
    thrower->weaponManager->ThrowWeapon();
    // Ends as soon as the mine is gone, or after 300 steps if it never goes off.
    for (int f = 0; f < 300 && mineRef; ++f) {
      ctx.Step(1);
      // The test for "nothing" records the first contact and takes one picture of it, though the
      // mine may stay stuck for many steps.
      if (mineRef && mineRef->stuck() && stuckOn == "nothing") {
        engine::Rigidbody2D* on = mineRef->stuckTo();
        SpiderController* owner = on ? WeaponTargets::FighterOf(on->gameObject()) : nullptr;
        // A stuck mine without a body to hold on to counts as the world; a body that is not the
        // target's is reported by its own name.
        stuckOn = !on ? "the world" : owner == host.fighter.get() ? "a limb of " + host.name : on->name();
        shot("mine-stuck");
      }
      Track(fighters);
    }
    // Stays -1 if the mine outlived the loop, which makes mineOnLimb false.
    if (!mineRef) mineAt = engine::Time::time() - start;
    ctx.Step(20);
    Track(fighters);
    shot("mine-blast");
  }

  Json rows = Json::array();
  int damaged = 0, pushedOnly = 0;
  for (const Watched& w : fighters) {
    const bool hurt = w.health < 100.0f;
    const bool pushed = w.moved > 1.0f;
    damaged += hurt ? 1 : 0;
    pushedOnly += pushed && !hurt ? 1 : 0;
    Json row = {{"fighter", w.name},
                {"damage", 100.0f - w.health},
                {"pushed", w.moved},
                {"dead", !w.fighter || w.fighter->IsDead()}};
    ctx.Emit(row);
    rows.push_back(row);
  }
  // A second grenade that never went off keeps -1, which is not above firstAt, so the chain fails
  // without a separate test.
  const bool chained = secondAt > firstAt && firstAt >= 0 && secondArmedByPush;
  // rfind with position 0 tests whether the text starts with the phrase.
  const bool mineOnLimb = stuckOn.rfind("a limb of", 0) == 0 && mineAt > 0;
  return {{"ok", damaged >= 3 && chained && mineOnLimb && host.health < 100.0f},
          {"fighters", rows},
          {"firstGrenadeAt", firstAt},
          {"secondGrenadeAt", secondAt},
          {"secondArmedByPush", secondArmedByPush},
          {"damaged", damaged},
          {"pushedOnly", pushedOnly},
          {"mineStuckOn", stuckOn},
          {"mineExplodedAt", mineAt}};
}

}  // namespace

void RegisterBlastCheck() { engine::Registry::RegisterScenario("blast-check", BlastCheck); }

}  // namespace game
