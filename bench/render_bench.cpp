// The cost of drawing a busy frame with the software renderer at 1280x720: 200 sprites,
// 2000 particles and 30 world text labels, plus the particle simulation on its own.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {
// Builds a synthetic scene from three counts (sprites, particles, labels) and times drawing it to
// a headless device, or advancing its particles. Each benchmark constructs its own BusyScene
// before its loop, so setup stays out of the measured time. Passing zero for a count leaves that
// kind out, which lets the separate draw benchmarks show what each kind adds to the full frame.
// The draw loops never tick the scene; only the simulation benchmark steps the particles and then
// tops them up.
const char* kShapes[] = {"leg", "spiderBody", "head",     "crate",  "coin",
                         "gem", "rifle",      "platform", "circle", "blade"};

struct BusyScene {
  Scene scene;
  std::vector<ParticleSystem*> effects;

  BusyScene(int sprites, int particles, int labels) {
    Time::Reset();
    // The fixed seed comes before the first random placement, so equal counts lay out the same
    // scene on each run. Sprites are placed first, so the sprites-only scene gets the same 200 as
    // the full one.
    Random::InitState(1);
    GameObject* cam = scene.CreateGameObject("camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->gradientBackground = true;
    for (int i = 0; i < sprites; ++i) {
      GameObject* o = scene.CreateGameObject("sprite");
      o->transform().SetPosition({Random::Range(-190.0f, 190.0f), Random::Range(-110.0f, 110.0f)});
      o->transform().SetRotation(Random::Range(0.0f, 360.0f));
      auto* s = o->AddComponent<SpriteRenderer>();
      s->sprite = Sprite::Of(kShapes[i % 10]);
      s->size = {Random::Range(4.0f, 16.0f), Random::Range(3.0f, 10.0f)};
      s->color = Color(Random::value(), Random::value(), Random::value());
      s->sortingOrder = i % 7;
      // Matches the index of the last shape, so only blades glow: 20 of 200 sprites.
      if (i % 10 == 9) s->glowWidth = 6;
    }
    const int perEffect = 500;
    // Rounds up, so 2000 particles give (2000 + 499) / 500 = 4 effects and 0 gives none.
    for (int e = 0; e < (particles + perEffect - 1) / perEffect; ++e) {
      GameObject* o = scene.CreateGameObject("fx");
      o->transform().SetPosition({-150.0f + 100.0f * static_cast<float>(e), -60});
      auto* ps = o->AddComponent<ParticleSystem>();
      // The last effect takes the remainder: 1200 particles would split into 500, 500 and 200.
      ps->main.maxParticles = std::min(perEffect, particles - e * perEffect);
      ps->main.startLifetime = MinMaxCurve(2.0f, 4.0f);
      ps->main.startSpeed = MinMaxCurve(10.0f, 40.0f);
      ps->main.startSize = MinMaxCurve(0.8f, 2.5f);
      ps->main.gravityModifier = 0.2f;
      ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
      ps->colorOverLifetime.enabled = true;
      ps->colorOverLifetime.color = Gradient::Between(Color(1, 0.8f, 0.3f, 1), Color(1, 0.2f, 0.1f, 0));
      ps->sizeOverLifetime.enabled = true;
      // Fills the effect at once, so the first measured iteration already has the full load.
      ps->Emit(ps->main.maxParticles);
      effects.push_back(ps);
    }
    for (int i = 0; i < labels; ++i) {
      GameObject* o = scene.CreateGameObject("label");
      o->transform().SetPosition({Random::Range(-180.0f, 180.0f), Random::Range(-100.0f, 100.0f)});
      auto* t = o->AddComponent<TextMesh>();
      t->text = std::to_string(Random::Range(1, 500));
      t->size = 6;
      // Above the sprites' sorting orders, which run from 0 to 6.
      t->sortingOrder = 10;
    }
    // Added whatever the counts are, so the single-kind benchmarks draw this line too.
    GameObject* web = scene.CreateGameObject("web");
    auto* line = web->AddComponent<LineRenderer>();
    line->SetPositions({{-100, 0}, {-50, 60}, {0, 100}});
  }
  // Keeps the particle count steady between iterations.
  void Refill() {
    // Emits just the shortfall: an effect at 480 of 500 gets 20 more.
    for (auto* ps : effects)
      if (ps->particleCount() < ps->main.maxParticles) ps->Emit(ps->main.maxParticles - ps->particleCount());
  }
};

void BM_DrawBusyFrame(benchmark::State& state) {
  BusyScene busy(200, 2000, 30);
  auto device = RenderDevice::CreateHeadless(1280, 720);
  for (auto _ : state) {
    Renderer::DrawScene(busy.scene, *device);
    device->Present();
  }
  state.counters["drawn"] = Renderer::lastStats().drawn;
  // Zeroed first because the loop below adds up the live particles of each effect.
  state.counters["particles"] = 0;
  for (auto* ps : busy.effects) state.counters["particles"] += ps->particleCount();
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

void BM_DrawSpritesOnly(benchmark::State& state) {
  BusyScene busy(200, 0, 0);
  auto device = RenderDevice::CreateHeadless(1280, 720);
  for (auto _ : state) {
    Renderer::DrawScene(busy.scene, *device);
    device->Present();
  }
}
BENCHMARK(BM_DrawSpritesOnly)->Unit(benchmark::kMillisecond);

void BM_DrawParticlesOnly(benchmark::State& state) {
  BusyScene busy(0, 2000, 0);
  auto device = RenderDevice::CreateHeadless(1280, 720);
  for (auto _ : state) {
    Renderer::DrawScene(busy.scene, *device);
    device->Present();
  }
}
BENCHMARK(BM_DrawParticlesOnly)->Unit(benchmark::kMillisecond);

void BM_DrawLabelsOnly(benchmark::State& state) {
  BusyScene busy(0, 0, 30);
  auto device = RenderDevice::CreateHeadless(1280, 720);
  for (auto _ : state) {
    Renderer::DrawScene(busy.scene, *device);
    device->Present();
  }
}
BENCHMARK(BM_DrawLabelsOnly)->Unit(benchmark::kMillisecond);

void BM_SimulateParticles(benchmark::State& state) {
  BusyScene busy(0, 2000, 0);
  for (auto _ : state) {
    for (auto* ps : busy.effects) ps->Simulate(1.0f / 60.0f);
    // Replacing expired particles is kept out of the timing, yet each step starts from a full
    // load.
    state.PauseTiming();
    busy.Refill();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SimulateParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
