// Ten computer fighters with rifles, two teams of five, fighting on one arena. Times the
// logic part of each physics step (every component's FixedUpdate) apart from the physics step,
// once with the brains, planners and aiming on and once with the same fighters standing with
// them off (still firing at each other); and the brains, planners and aiming alone against the
// physics step. Target: brains, planners and aiming together cost at most half of the physics
// step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "PhysicsStepStamps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/ai/AimHelper.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/MapDefinition.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/MapGroundBuilder.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Weapon.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Melee {
  engine::Scene scene{"AiBench"};
  std::vector<engine::Ref<game::SpiderController>> fighters;
  std::vector<engine::Ref<game::SpiderMoveHelper>> planners;
  std::vector<engine::Ref<game::AimHelper>> aims;

  bool brains_ = false;

  explicit Melee(bool brains) : brains_(brains) {
    engine::Time::Reset();
    engine::Random::InitState(9);
    engine::PhysicsSettings::Load();
    game::RegisterFighterTemplates();
    game::RegisterWeaponTemplates();
    BuildArena();
    // On the floor: three outside each block, four between them.
    for (float x : {-260.0f, -220.0f, -180.0f, -45.0f, -15.0f, 15.0f, 45.0f, 180.0f, 220.0f, 260.0f})
      fighters.push_back(game::FighterSandbox::SpawnFighter(scene, {x, 10}));
    for (int i = 0; i < 10; ++i) {
      game::SpiderController* f = fighters[i].get();
      std::vector<game::SpiderController*> others;
      for (int j = 1 - i % 2; j < 10; j += 2) others.push_back(fighters[j].get());  // the other team
      f->RegisterEnemies(others);
      f->health->baseHeal = 1e9f;  // nobody dies during the run
      f->RestoreHealth(100);
      f->SetBrain(brains);
      f->ai->SetAILevel(50);
      if (auto* aim = f->GetComponentInChildren<game::AimHelper>()) aim->aiming = brains;
    }
    scene.System<bench::BeforePhysicsStep>();
    scene.System<bench::AfterPhysicsStep>();
    for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 60.0f);
    for (auto& f : fighters) {
      if (!f) continue;
      engine::GameObject* o =
          scene.Instantiate(game::WeaponTemplateName(0), f->GetPosition() + engine::Vector2{0, 6});
      f->weaponManager->EquipWeapon(o->GetComponent<game::Weapon>());
    }
    scene.Tick(1.0f / 60.0f);
    for (auto& f : fighters) {
      planners.emplace_back(f ? f->GetComponentInChildren<game::SpiderMoveHelper>() : nullptr);
      aims.emplace_back(f ? f->GetComponentInChildren<game::AimHelper>() : nullptr);
      if (f && brains) f->ai->StartFighting();
    }
  }

  // A floor with a block on each side and two ledges above the middle, every piece with its
  // walking path, as arena grounds have.
  void BuildArena() {
    int n = 0;
    auto piece = [&](engine::Vector2 center, engine::Vector2 size) {
      game::GroundDefinition g;
      g.shape = game::GroundShapeKind::Box;
      g.position = center;
      g.size = size;
      game::MapGroundBuilder::Build(scene, nullptr, g, n++);
    };
    piece({0, -10}, {1400, 20});
    piece({-120, 30}, {40, 60});
    piece({120, 30}, {40, 60});
    piece({-60, 90}, {80, 10});
    piece({60, 90}, {80, 10});
  }

  void Step(double& logicSeconds, double& physicsSeconds) {
    for (auto& f : fighters) {
      if (!f || !f->weaponManager->equippedWeapon) continue;
      f->weaponManager->equippedWeapon->RestoreAmmo();
      // Without brains the fighters still fire at their nearest enemy, so that shots, hits
      // and their effects weigh on both sides of the comparison.
      if (!brains_)
        if (game::SpiderController* e = f->GetNearestEnemy()) {
          f->weaponManager->TargetDirection = (e->GetAimPosition() - f->GetPosition()).normalized();
          f->weaponManager->OnFire(true);
        }
    }
    const auto t0 = Clock::now();
    scene.Tick(engine::Time::fixedDeltaTime());
    const auto t1 = scene.System<bench::BeforePhysicsStep>().time;
    const auto t2 = scene.System<bench::AfterPhysicsStep>().time;
    logicSeconds = std::chrono::duration<double>(t1 - t0).count();
    physicsSeconds = std::chrono::duration<double>(t2 - t1).count();
  }

  // One more pass of every fighter's brain, planner and aiming on the scene as it stands, timed
  // alone (the frame loop runs its own pass in every Step as well).
  double AiPass() {
    const auto t0 = Clock::now();
    for (size_t i = 0; i < fighters.size(); ++i) {
      if (!fighters[i]) continue;
      fighters[i]->ai->FixedUpdate();
      if (planners[i]) planners[i]->FixedUpdate();
      if (aims[i]) aims[i]->FixedUpdate();
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
  }
};

Melee& SharedMelee(bool brains) {
  static auto* on = new Melee(true);
  static auto* off = new Melee(false);
  return brains ? *on : *off;
}

void RunMelee(benchmark::State& state, bool brains) {
  Melee& m = SharedMelee(brains);
  double logicTotal = 0, physicsTotal = 0;
  for (auto _ : state) {
    double logic = 0, physics = 0;
    m.Step(logic, physics);
    logicTotal += logic;
    physicsTotal += physics;
    state.SetIterationTime(logic);
  }
  state.counters["logic/physics"] = physicsTotal > 0 ? logicTotal / physicsTotal : 0;
  int alive = 0;
  for (auto& f : m.fighters) alive += f && !f->IsDead() ? 1 : 0;
  state.counters["fighters"] = alive;
  state.counters["physics_us"] =
      benchmark::Counter(physicsTotal * 1e6 / static_cast<double>(state.iterations()));
}

/// Ten armed computer fighters fighting: all logic of a physics step, AI included.
void BM_TenComputerFightersLogicPerStep(benchmark::State& state) { RunMelee(state, true); }
BENCHMARK(BM_TenComputerFightersLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

/// Ten armed computer fighters fighting: the brains, planners and aiming of one physics step,
/// against that step's physics.
void BM_TenComputerFightersAiPerStep(benchmark::State& state) {
  Melee& m = SharedMelee(true);
  double aiTotal = 0, physicsTotal = 0;
  for (auto _ : state) {
    double logic = 0, physics = 0;
    m.Step(logic, physics);
    const double ai = m.AiPass();
    aiTotal += ai;
    physicsTotal += physics;
    state.SetIterationTime(ai);
  }
  state.counters["ai/physics"] = physicsTotal > 0 ? aiTotal / physicsTotal : 0;
  int volleys = 0, moving = 0;
  for (size_t i = 0; i < m.fighters.size(); ++i) {
    volleys += m.fighters[i] ? m.fighters[i]->ai->volleys() : 0;
    moving += m.planners[i] && m.planners[i]->moveQueue ? 1 : 0;
  }
  state.counters["volleys"] = volleys;  // so far, by all ten: they do fight
  state.counters["moving"] = moving;
  state.counters["physics_us"] =
      benchmark::Counter(physicsTotal * 1e6 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TenComputerFightersAiPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

/// The same ten with brains, planners and aiming off: the logic that is not the AI's.
void BM_TenIdleFightersLogicPerStep(benchmark::State& state) { RunMelee(state, false); }
BENCHMARK(BM_TenIdleFightersLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
