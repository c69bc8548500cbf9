// Ten fighters standing and walking on one ground: the cost of all fighter logic in a physics
// step (every component's FixedUpdate) side by side with the physics step itself, measured in
// the same steps. Target: the logic costs at most half of the physics step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/fighter/SpiderController.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/FighterTemplate.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TenFighters {
  engine::Scene scene{"FighterBench"};
  std::vector<game::SpiderController*> fighters;
  std::vector<engine::Component*> logic;
  int step = 0;

  TenFighters() {
    engine::Time::Reset();
    engine::Random::InitState(3);
    engine::PhysicsSettings::Load();
    game::RegisterFighterTemplates();
    game::FighterSandbox::AddFloor(scene, 20000.0f);
    for (int i = 0; i < 10; ++i)
      fighters.push_back(game::FighterSandbox::SpawnFighter(scene, {i * 60.0f - 270.0f, 0}));
    scene.Tick(1.0f / 60.0f);                        // Start hooks
    for (int i = 0; i < 60; ++i) scene.FixedStep();  // settle
    for (auto* f : fighters)
      for (engine::Component* c : f->GetComponentsInChildren<engine::Component>(true))
        if (c->wantsUpdates()) logic.push_back(c);
  }

  /// One physics step run by hand so that its two parts can be timed apart.
  void Step(double& logicSeconds, double& physicsSeconds) {
    // Half stand, half walk, turning every five seconds.
    const float dir = (step / 300) % 2 == 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < fighters.size(); ++i)
      fighters[i]->OnMove(i % 2 ? engine::Vector2(dir, 0) : engine::Vector2());
    ++step;
    engine::Time::BeginFixedStep();
    const auto t0 = Clock::now();
    for (engine::Component* c : logic)
      if (c->isActiveAndEnabled()) c->FixedUpdate();
    const auto t1 = Clock::now();
    engine::PhysicsWorld::Of(scene).Step(engine::Time::fixedDeltaTime());
    const auto t2 = Clock::now();
    engine::Time::EndFixedStep();
    logicSeconds = std::chrono::duration<double>(t1 - t0).count();
    physicsSeconds = std::chrono::duration<double>(t2 - t1).count();
  }
};

TenFighters& Shared() {
  static auto* s = new TenFighters();
  return *s;
}

void BM_FighterLogicPerStep(benchmark::State& state) {
  TenFighters& s = Shared();
  double logicTotal = 0, physicsTotal = 0;
  for (auto _ : state) {
    double logic = 0, physics = 0;
    s.Step(logic, physics);
    logicTotal += logic;
    physicsTotal += physics;
    state.SetIterationTime(logic);
  }
  state.counters["logic/physics"] = physicsTotal > 0 ? logicTotal / physicsTotal : 0;
}
BENCHMARK(BM_FighterLogicPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PhysicsStepOfTheSameScene(benchmark::State& state) {
  TenFighters& s = Shared();
  for (auto _ : state) {
    double logic = 0, physics = 0;
    s.Step(logic, physics);
    state.SetIterationTime(physics);
  }
}
BENCHMARK(BM_PhysicsStepOfTheSameScene)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
