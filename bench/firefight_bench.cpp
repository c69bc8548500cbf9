// Ten fighters on one floor, every one firing a gun at the others without pause. Times a whole
// frame of exactly one physics step (every component's FixedUpdate, the step, the contact
// hooks, Update, LateUpdate and the removals) and reports the game's logic apart from the
// physics step. Target: all logic at most half of the physics step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "PhysicsStepStamps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include <box2d/box2d.h>
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Weapon.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Firefight {
  engine::Scene scene{"FirefightBench"};
  std::vector<game::SpiderController*> fighters;

  Firefight() {
    engine::Time::Reset();
    engine::Random::InitState(9);
    engine::PhysicsSettings::Load();
    game::RegisterFighterTemplates();
    game::RegisterWeaponTemplates();
    game::FighterSandbox::AddFloor(scene, 20000.0f);
    for (int i = 0; i < 10; ++i)
      fighters.push_back(game::FighterSandbox::SpawnFighter(scene, {i * 40.0f - 180.0f, 0}));
    for (auto* f : fighters) {
      std::vector<game::SpiderController*> others;
      for (auto* o : fighters)
        if (o != f) others.push_back(o);
      f->RegisterEnemies(others);
      f->health->baseHeal = 1e9f;  // nobody dies during the run
      f->RestoreHealth(100);
    }
    scene.System<bench::BeforePhysicsStep>();
    scene.System<bench::AfterPhysicsStep>();
    scene.Tick(1.0f / 60.0f);
    for (int i = 0; i < 30; ++i) scene.FixedStep();
    for (auto* f : fighters) {
      engine::GameObject* o =
          scene.Instantiate(game::WeaponTemplateName(0), f->GetPosition() + engine::Vector2{0, 6});
      f->weaponManager->EquipWeapon(o->GetComponent<game::Weapon>());
    }
    scene.Tick(1.0f / 60.0f);
  }

  void Frame(double& logicSeconds, double& physicsSeconds) {
    for (auto* f : fighters)
      if (f->weaponManager->equippedWeapon) {
        f->weaponManager->equippedWeapon->RestoreAmmo();
        f->weaponManager->OnFire(true);
      }
    const auto t0 = SteadyClock::now();
    scene.Tick(engine::Time::fixedDeltaTime());
    const auto t3 = SteadyClock::now();
    const auto t1 = scene.System<bench::BeforePhysicsStep>().time;
    const auto t2 = scene.System<bench::AfterPhysicsStep>().time;
    physicsSeconds = std::chrono::duration<double>(t2 - t1).count();
    logicSeconds = std::chrono::duration<double>(t3 - t0).count() - physicsSeconds;
  }
};

/// The game's logic of one frame (fixed step and per-frame work) with ten fighters firing.
void BM_TenFightersFiringLogicPerFrame(benchmark::State& state) {
  static auto* fight = new Firefight();
  double logicTotal = 0, physicsTotal = 0;
  for (auto _ : state) {
    double logic = 0, physics = 0;
    fight->Frame(logic, physics);
    logicTotal += logic;
    physicsTotal += physics;
    state.SetIterationTime(logic);
  }
  state.counters["logic/physics"] = physicsTotal > 0 ? logicTotal / physicsTotal : 0;
  state.counters["physics_us"] = physicsTotal * 1e6 / static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(fight->scene.objectCount());
  b2World& world = engine::PhysicsWorld::Of(fight->scene).b2();
  state.counters["proxies"] = world.GetProxyCount();
  state.counters["bodies"] = world.GetBodyCount();
}
BENCHMARK(BM_TenFightersFiringLogicPerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
