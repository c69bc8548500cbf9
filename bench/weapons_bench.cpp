// The gun range under load: four fighters (two of them firing rifles at the other two) and 100
// projectiles in flight. Times the scene's logic part of each physics step (every component's
// FixedUpdate and the first checks of new projectiles) apart from the physics step, and the same
// scene without weapons, so that the weapon and projectile share can be read off. Target: the
// weapon and projectile logic costs at most half of the physics step.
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
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Weapon.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Range {
  engine::Scene scene{"WeaponBench"};
  std::vector<game::SpiderController*> fighters;
  std::vector<engine::Ref<engine::GameObject>> shots;
  bool armed;

  explicit Range(bool withWeapons) : armed(withWeapons) {
    engine::Time::Reset();
    engine::Random::InitState(5);
    engine::PhysicsSettings::Load();
    game::RegisterFighterTemplates();
    game::RegisterWeaponTemplates();
    game::FighterSandbox::AddFloor(scene, 20000.0f);
    for (int i = 0; i < 4; ++i)
      fighters.push_back(game::FighterSandbox::SpawnFighter(scene, {i * 70.0f - 105.0f, 0}));
    for (int i = 0; i < 4; ++i) {
      fighters[i]->RegisterEnemies({fighters[(i + 2) % 4]});
      fighters[i]->RestoreHealth(100);
      fighters[i]->health->baseHeal = 1e9f;  // nobody dies during the run
      fighters[i]->RestoreHealth(100);
    }
    scene.System<bench::BeforePhysicsStep>();
    scene.System<bench::AfterPhysicsStep>();
    scene.Tick(1.0f / 60.0f);
    for (int i = 0; i < 30; ++i) scene.FixedStep();
    if (!armed) return;
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* o =
          scene.Instantiate(game::WeaponTemplateName(0), fighters[i]->GetPosition() + engine::Vector2{0, 6});
      auto* gun = o->GetComponent<game::Weapon>();
      fighters[i]->weaponManager->EquipWeapon(gun);
    }
    scene.Tick(1.0f / 60.0f);
  }

  void KeepProjectilesInFlight() {
    std::erase_if(shots, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    while (shots.size() < 100) {
      // Launched upward over the arena so they fly their full five seconds.
      float x = engine::Random::Range(-300.0f, 300.0f);
      float angle = engine::Random::Range(-40.0f, 40.0f);
      engine::GameObject* b = scene.Instantiate(game::kBulletTemplate, {x, 60.0f}, angle);
      b->GetComponent<game::Bullet>()->bulletSpeed = 250.0f;
      shots.emplace_back(b);
    }
  }

  void Step(double& logicSeconds, double& physicsSeconds) {
    if (armed) {
      KeepProjectilesInFlight();
      for (auto* f : fighters)
        if (f->weaponManager->equippedWeapon) {
          f->weaponManager->equippedWeapon->RestoreAmmo();
          f->weaponManager->OnFire(true);
        }
    }
    // A frame of exactly one physics step, so that game time moves on and timed removals
    // (muzzle flashes, impacts, spent projectiles) happen as in play. The frame's own part
    // after the step (updates, removals) is not counted.
    const auto t0 = Clock::now();
    scene.Tick(engine::Time::fixedDeltaTime());
    const auto t1 = scene.System<bench::BeforePhysicsStep>().time;
    const auto t2 = scene.System<bench::AfterPhysicsStep>().time;
    logicSeconds = std::chrono::duration<double>(t1 - t0).count();
    physicsSeconds = std::chrono::duration<double>(t2 - t1).count();
  }
};

Range& Shared(bool armed) {
  static auto* a = new Range(true);
  static auto* b = new Range(false);
  return armed ? *a : *b;
}

void Run(benchmark::State& state, bool armed) {
  Range& r = Shared(armed);
  double logicTotal = 0, physicsTotal = 0;
  for (auto _ : state) {
    double logic = 0, physics = 0;
    r.Step(logic, physics);
    logicTotal += logic;
    physicsTotal += physics;
    state.SetIterationTime(logic);
  }
  state.counters["logic/physics"] = physicsTotal > 0 ? logicTotal / physicsTotal : 0;
  state.counters["objects"] = static_cast<double>(r.scene.objectCount());
  state.counters["updaters"] = static_cast<double>(r.scene.updaterCount());
  state.counters["physics_us"] =
      benchmark::Counter(physicsTotal * 1e6 / static_cast<double>(state.iterations()));
}

/// Fighters, guns and 100 projectiles: all logic of a physics step.
void BM_GunRangeLogicPerStep(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_GunRangeLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

/// The same fighters unarmed: the part of the logic that is not the weapons'.
void BM_UnarmedFightersLogicPerStep(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_UnarmedFightersLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
