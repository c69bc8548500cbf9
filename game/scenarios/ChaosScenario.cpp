/*
 * Stress-tests fighters, weapons and joints with random play and counts what breaks. Chaos reads
 * the options, then for each seed sets the random generator, picks an arena, calls RunSeed, emits
 * a row and adds it to a total. RunSeed clears the scene, fills it through Populate, then loops:
 * random inputs, perhaps an explosion, one simulation step, and CheckStep over bodies and joints.
 * The choices made here draw from one shared random generator, so adding, removing or reordering a
 * draw changes the run that a seed gives.
 */
#include "game/scenarios/ChaosScenario.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/arena/Map.h"
#include "game/data/GameData.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/AiScenarioKit.h"
#include "game/templates/ExplosiveTemplates.h"
#include "game/templates/WeaponTemplate.h"

namespace game {

using engine::Json;
using engine::Random;
using engine::Vector2;

namespace {

constexpr int kFighters = 10;
// Two anchors of a hinge further apart than this (game units; a limb is about five) is a gap.
constexpr float kJointGap = 3.0f;
// On average an explosion somewhere in the arena every this many steps.
constexpr int kStepsPerBlast = 45;

// Tallies of one seed's run; the total over the seeds uses the same type. Bodies and joints are
// counted anew on each step, so a joint that stays apart for 20 steps adds 20 to jointGaps.
struct ChaosCounts {
  int64_t steps = 0;
  int64_t bodiesChecked = 0;
  int64_t nonFiniteBodies = 0;
  int64_t removedByGuard = 0;
  int64_t jointsChecked = 0;
  int64_t jointGaps = 0;
  float widestGap = 0.0f;
  int64_t explosions = 0;
  int64_t webs = 0;
  int64_t deaths = 0;
  std::set<std::string> kinds;

  // The widest gap is rounded to two decimals (4.347 becomes 4.35). The kinds come out sorted and
  // without duplicates because they sit in a set.
  Json ToJson() const {
    return {{"steps", steps},
            {"bodiesChecked", bodiesChecked},
            {"nonFiniteBodies", nonFiniteBodies},
            {"removedByGuard", removedByGuard},
            {"jointsChecked", jointsChecked},
            {"jointGaps", jointGaps},
            {"widestGap", std::round(widestGap * 100.0f) / 100.0f},
            {"explosions", explosions},
            {"webs", webs},
            {"deaths", deaths},
            {"weaponKinds", std::vector<std::string>(kinds.begin(), kinds.end())}};
  }
  void Add(const ChaosCounts& o) {
    steps += o.steps;
    bodiesChecked += o.bodiesChecked;
    nonFiniteBodies += o.nonFiniteBodies;
    removedByGuard += o.removedByGuard;
    jointsChecked += o.jointsChecked;
    jointGaps += o.jointGaps;
    // A maximum, not a sum: runs with 2.1 and 4.3 give 4.3.
    widestGap = std::max(widestGap, o.widestGap);
    explosions += o.explosions;
    webs += o.webs;
    deaths += o.deaths;
    kinds.insert(o.kinds.begin(), o.kinds.end());
  }
};

// One NaN or infinity among these six numbers is enough to fail the body.
bool FiniteBody(const engine::Rigidbody2D& b) {
  const Vector2 p = b.position(), v = b.velocity();
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y) &&
         std::isfinite(b.rotation()) && std::isfinite(b.angularVelocity());
}

// Turns both local anchors into world points and measures the distance between them, which a joint
// should keep near zero. Disabled or inactive joints hold nothing, and without a connected body
// there is no second anchor to compare, so those are skipped uncounted.
template <class J>
void CheckJoints(engine::Scene& scene, ChaosCounts& counts) {
  for (J* joint : scene.FindObjectsOfType<J>()) {
    engine::Rigidbody2D* other = joint->connectedBody();
    if (!joint->enabled() || !other || !joint->gameObject().activeInHierarchy()) continue;
    const Vector2 a = joint->transform().TransformPoint(joint->anchor());
    const Vector2 b = other->transform().TransformPoint(joint->connectedAnchor());
    const float gap = Vector2::Distance(a, b);
    ++counts.jointsChecked;
    // A NaN compares false with kJointGap, so the finite test is needed for it to count as a gap.
    // Non-finite gaps stay out of widestGap, where an infinity would hide the real maximum.
    if (!std::isfinite(gap) || gap > kJointGap) ++counts.jointGaps;
    if (std::isfinite(gap)) counts.widestGap = std::max(counts.widestGap, gap);
  }
}

// Runs after the simulation step, so that it judges the state the step left behind.
void CheckStep(engine::Scene& scene, ChaosCounts& counts) {
  ++counts.steps;
  for (const engine::Rigidbody2D* body : engine::PhysicsWorld::Of(scene).bodies()) {
    ++counts.bodiesChecked;
    if (!FiniteBody(*body)) ++counts.nonFiniteBodies;
  }
  CheckJoints<engine::HingeJoint2D>(scene, counts);
  CheckJoints<engine::FixedJoint2D>(scene, counts);
}

Vector2 RandomDirection() {
  const float angle = Random::Range(0.0f, 360.0f) * engine::Deg2Rad;
  return {std::cos(angle), std::sin(angle)};
}

// One fighter's controls this step, as a restless player would press them.
void PressRandomly(SpiderController& f, ChaosCounts& counts) {
  // Integer ranges leave out their upper bound, as the array picks further down rely on. This is
  // one step in ten, about six changes a second at 60 steps; a quarter of them let go of the
  // stick.
  if (Random::Range(0, 10) == 0) f.OnMove(Random::Range(0, 4) == 0 ? Vector2::zero() : RandomDirection());
  if (Random::Range(0, 20) == 0) {
    const bool press = Random::Range(0, 2) == 0;
    // IsGrounded is read before OnJump, because the jump itself may change the answer.
    if (press && !f.IsGrounded()) ++counts.webs;  // a jump in the air shoots a web
    f.OnJump(press);
  }
  WeaponManager* hand = f.weaponManager.get();
  // Without a weapon manager the fighter still moves and jumps; the inputs below need one.
  if (!hand) return;
  if (Random::Range(0, 8) == 0) hand->AimDirection(RandomDirection());
  if (Random::Range(0, 6) == 0) hand->OnFire(Random::Range(0, 2) == 0);
  if (Random::Range(0, 90) == 0) {
    const bool press = Random::Range(0, 2) == 0;
    hand->OnEquip(press);
    // The vacuum gets the same press or release as the hand, so one button drives both.
    if (auto* vacuum = f.GetComponentInChildren<PickUpVacuum>()) vacuum->OnEquip(press);
  }
}

// The catalogue's weapons that have a template: all of them, whatever kinds exist.
std::vector<const CatalogueWeapon*> PlayableWeapons() {
  // Holds pointers to the catalogue's entries, not copies. The template test keeps out names that
  // Populate could not instantiate.
  std::vector<const CatalogueWeapon*> out;
  for (const CatalogueWeapon* w : GameData::weaponPool())
    if (engine::TemplateRegistry::Global().Has(WeaponTemplateName(w->identifier.weaponId))) out.push_back(w);
  return out;
}

// Picks from the full width but just the upper half: a level from y = -100 to 100 gives heights
// between 0 and 100.
Vector2 RandomPointIn(const Map& map) {
  const engine::Bounds2D b = map.GetLevelBound();
  return {Random::Range(b.min.x, b.max.x), Random::Range(b.center().y, b.max.y)};
}

// Holds Refs rather than plain pointers, since a fighter may go away during the run; the step loop
// tests each one before use.
struct Seeded {
  std::vector<engine::Ref<SpiderController>> fighters;
};

// Ten fighters spread over the arena, each holding a weapon; every other weapon of the
// catalogue lies about, so that every kind is in play.
bool Populate(engine::Scene& scene, const Map& map, Seeded& run, ChaosCounts& counts) {
  const auto weapons = PlayableWeapons();
  if (weapons.empty()) return false;
  // Rotates the catalogue so that different seeds arm the fighters differently. With 25 weapons
  // and offset 20, the first fighter gets weapon 20, the sixth weapon 0, and weapon 5 is the first
  // to lie on the ground.
  const int offset = Random::Range(0, static_cast<int>(weapons.size()));
  for (int i = 0; i < kFighters; ++i) {
    Vector2 feet = i == 0 ? map.GetPlayerSpawnPosition() : RandomPointIn(map);
    SpiderController* f = AiScenarioKit::MakeFighter(scene, feet, 1 + i * 5);
    if (!f) return false;
    run.fighters.emplace_back(f);
  }
  // Built after the spawn loop, so that each fighter is told of all ten, itself included.
  std::vector<SpiderController*> all;
  for (auto& f : run.fighters) all.push_back(f.get());
  for (auto& f : run.fighters) f->RegisterEnemies(all);
  for (size_t i = 0; i < weapons.size(); ++i) {
    const CatalogueWeapon* w = weapons[(i + static_cast<size_t>(offset)) % weapons.size()];
    counts.kinds.insert(w->kind);
    // The first weapons go into hands and the rest are scattered. The loop runs over weapons, so a
    // catalogue shorter than the list of fighters leaves the last ones unarmed.
    if (i < run.fighters.size())
      AiScenarioKit::Arm(*run.fighters[i], w->identifier.weaponId);
    else
      scene.Instantiate(WeaponTemplateName(w->identifier.weaponId), RandomPointIn(map), 0.0f);
  }
  return true;
}

// Reports failure through the error text, not through the counts: the caller must check that text
// before it uses the result.
ChaosCounts RunSeed(engine::ScenarioContext& ctx, int mapId, int steps, std::string* error) {
  ChaosCounts counts;
  engine::Scene& scene = ctx.scene();
  scene.Clear();
  if (!AiScenarioKit::Prepare(scene, error)) return counts;
  const Map* map = AiScenarioKit::BuildMap(scene, mapId);
  if (!map) {
    *error = "no arena " + std::to_string(mapId);
    return counts;
  }
  Seeded run;
  if (!Populate(scene, *map, run, counts)) {
    *error = "the fighters or their weapons could not be made";
    return counts;
  }
  const engine::Bounds2D bounds = map->GetLevelBound();
  const std::vector<std::string> blasts = {kGrenadeExplosionTemplate, kMineExplosionTemplate,
                                           kRocketExplosionTemplate};
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);
  // The world's counter keeps running, so the reading from before the loop is subtracted to leave
  // this run's removals.
  const int64_t removedBefore = world.nonFiniteRemoved();
  std::set<const SpiderController*> dead;
  for (int step = 0; step < steps; ++step) {
    for (auto& f : run.fighters)
      if (f && !f->IsDead()) PressRandomly(*f, counts);
    if (Random::Range(0, kStepsPerBlast) == 0) {
      // Blasts may land anywhere in the level, also in the lower half that RandomPointIn avoids.
      const Vector2 at{Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
      // The 3 must match the number of templates in the list above. An explosion counts when its
      // object was really made.
      if (scene.Instantiate(blasts[static_cast<size_t>(Random::Range(0, 3))], at, 0.0f)) ++counts.explosions;
    }
    ctx.Step(1);
    CheckStep(scene, counts);
    for (auto& f : run.fighters)
      if (!f || f->IsDead()) dead.insert(f.get());
  }
  counts.deaths = static_cast<int64_t>(dead.size());
  counts.removedByGuard = world.nonFiniteRemoved() - removedBefore;
  return counts;
}

Json Chaos(engine::ScenarioContext& ctx) {
  const int seeds = std::clamp(ctx.options().value("seeds", 3), 1, 1000);
  // Ten seconds give 600 steps, with about 13 explosions; a fraction too short for one step still
  // runs one.
  const int steps = std::max(1, static_cast<int>(ctx.SecondsOr(10.0f) * 60.0f));
  const uint64_t baseSeed = ctx.options().value("seed", uint64_t{1});
  std::string error;
  // Comes before the map pool is read. RunSeed prepares again because it clears the scene first.
  if (!AiScenarioKit::Prepare(ctx.scene(), &error)) return {{"ok", false}, {"error", error}};
  const std::vector<int> maps = GameData::GetListIDMapPool();
  if (maps.empty()) return {{"ok", false}, {"error", "the catalogue holds no arena"}};

  ChaosCounts total;
  for (int s = 0; s < seeds; ++s) {
    const uint64_t seed = baseSeed + static_cast<uint64_t>(s);
    // Seeding precedes the map pick, so the arena follows from the seed too. To repeat the row for
    // seed 7 alone, pass seed 7 and seeds 1.
    Random::InitState(seed);
    const int mapId = maps[static_cast<size_t>(Random::Range(0, static_cast<int>(maps.size())))];
    ChaosCounts counts = RunSeed(ctx, mapId, steps, &error);
    // The first failure ends the scenario without a summary, but the rows of earlier seeds are
    // already out.
    if (!error.empty()) return {{"ok", false}, {"error", error}, {"seed", seed}};
    Json line = counts.ToJson();
    line["seed"] = seed;
    line["map"] = mapId;
    ctx.Emit(line);
    total.Add(counts);
  }
  Json summary = total.ToJson();
  summary["seeds"] = seeds;
  summary["fighters"] = kFighters;
  // Joint gaps are reported without failing the run; a non-finite body does fail it, whether
  // CheckStep saw it or the world removed it.
  summary["ok"] = total.nonFiniteBodies == 0 && total.removedByGuard == 0;
  return summary;
}

}  // namespace

void RegisterChaosScenario() { engine::Registry::RegisterScenario("chaos", Chaos); }

}  // namespace game
