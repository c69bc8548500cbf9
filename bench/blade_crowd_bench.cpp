// Blades and grenades under load: ten fighters holding lit energy blades (half thrusting, half
// whirling double blades) in a crowd, with a grenade going off among them every half second.
// Times everything of a frame of one physics step but the physics step itself (every
// FixedUpdate, the contact hooks where the blades cut, the blasts' damage and pushes, updates),
// against the same crowd unarmed, so that the weapons' share can be read off. Target: all
// weapon logic per physics step costs at most half of the physics step.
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
#include "game/weapons/Grenade.h"
#include "game/weapons/Weapon.h"

namespace {

using BladeCrowdClock = std::chrono::steady_clock;

constexpr int kSaberId = 15;
constexpr int kStaffId = 16;
constexpr int kGrenadeId = 3;

struct BladeCrowd {
  engine::Scene scene{"BladeCrowdBench"};
  std::vector<game::SpiderController*> fighters;
  bool armed;
  int step = 0;

  explicit BladeCrowd(bool withWeapons) : armed(withWeapons) {
    engine::Time::Reset();
    engine::Random::InitState(9);
    engine::PhysicsSettings::Load();
    game::RegisterFighterTemplates();
    game::RegisterWeaponTemplates();
    game::FighterSandbox::AddFloor(scene, 20000.0f);
    for (int i = 0; i < 10; ++i)
      fighters.push_back(game::FighterSandbox::SpawnFighter(scene, {i * 24.0f - 108.0f, 0}));
    for (int i = 0; i < 10; ++i) {
      fighters[i]->RegisterEnemies({fighters[(i + 1) % 10], fighters[(i + 9) % 10]});
      fighters[i]->health->baseHeal = 1e9f;  // nobody dies during the run
      fighters[i]->RestoreHealth(100);
    }
    scene.System<bench::BeforePhysicsStep>();
    scene.System<bench::AfterPhysicsStep>();
    scene.Tick(1.0f / 60.0f);
    for (int i = 0; i < 30; ++i) scene.FixedStep();
    if (!armed) return;
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* o = scene.Instantiate(game::WeaponTemplateName(i % 2 ? kStaffId : kSaberId),
                                                fighters[i]->GetPosition() + engine::Vector2{0, 6});
      fighters[i]->weaponManager->EquipWeapon(o->GetComponent<game::Weapon>());
    }
    scene.Tick(1.0f / 60.0f);
  }

  void Use() {
    for (size_t i = 0; i < fighters.size(); ++i) {
      game::WeaponManager& hand = *fighters[i]->weaponManager;
      if (!hand.equippedWeapon) continue;
      hand.equippedWeapon->RestoreAmmo();
      // Single blades charge and thrust every second; double blades whirl half the time.
      hand.OnFire(i % 2 ? (step / 30) % 2 == 0 : step % 60 < 20);
    }
    if (step % 30 == 0) {
      engine::Vector2 at{engine::Random::Range(-100.0f, 100.0f), 4.0f};
      engine::GameObject* g = scene.Instantiate(game::WeaponTemplateName(kGrenadeId), at);
      if (auto* grenade = g ? g->GetComponent<game::Grenade>() : nullptr) grenade->Explode();
    }
  }

  void Step(double& logicSeconds, double& physicsSeconds) {
    if (armed) Use();
    ++step;
    const auto t0 = BladeCrowdClock::now();
    scene.Tick(engine::Time::fixedDeltaTime());
    const auto t3 = BladeCrowdClock::now();
    const auto t1 = scene.System<bench::BeforePhysicsStep>().time;
    const auto t2 = scene.System<bench::AfterPhysicsStep>().time;
    physicsSeconds = std::chrono::duration<double>(t2 - t1).count();
    logicSeconds = std::chrono::duration<double>(t3 - t0).count() - physicsSeconds;
  }
};

BladeCrowd& SharedBladeCrowd(bool armed) {
  static auto* a = new BladeCrowd(true);
  static auto* b = new BladeCrowd(false);
  return armed ? *a : *b;
}

void RunBladeCrowd(benchmark::State& state, bool armed) {
  BladeCrowd& m = SharedBladeCrowd(armed);
  double logicTotal = 0, physicsTotal = 0;
  for (auto _ : state) {
    double logic = 0, physics = 0;
    m.Step(logic, physics);
    logicTotal += logic;
    physicsTotal += physics;
    state.SetIterationTime(logic);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["logic/physics"] = physicsTotal > 0 ? logicTotal / physicsTotal : 0;
  state.counters["logic_us"] = benchmark::Counter(logicTotal * 1e6 / n);
  state.counters["physics_us"] = benchmark::Counter(physicsTotal * 1e6 / n);
  state.counters["objects"] = static_cast<double>(m.scene.objectCount());
}

/// Ten fighters with blades and grenade blasts among them: all logic of a physics step.
void BM_BladesAndGrenadesLogicPerStep(benchmark::State& state) { RunBladeCrowd(state, true); }
BENCHMARK(BM_BladesAndGrenadesLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// The same crowd unarmed: the part of the logic that is not the weapons'.
void BM_UnarmedCrowdLogicPerStep(benchmark::State& state) { RunBladeCrowd(state, false); }
BENCHMARK(BM_UnarmedCrowdLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
