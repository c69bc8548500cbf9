// A real arena frame drawn by the software renderer at 1280x720: the gameplay scene in a fight
// (the arena with its style, background bands and weather, the HUD), ten fighters, 100
// projectiles in flight and 2,000 particles. Each iteration plays one frame (not timed) and
// draws it (timed). The camera is held still on the ten fighters, so the figure does not move
// with the match camera's framing; the run reports how many objects were drawn and the fewest
// fighters seen in one frame. Reports the median and p99 frame and each kind of drawer's share.
// Targets: median at most 8 ms, p99 at most 12 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/GameController.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenes/GameplayScene.h"
#include "game/templates/SpawnerTemplates.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Bullet.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct ArenaFrame {
  engine::Scene scene{"Menu"};
  std::unique_ptr<game::MatchDriver> driver;
  std::vector<engine::Ref<engine::GameObject>> shots;
  std::vector<engine::ParticleSystem*> effects;
  std::vector<game::SpiderController*> fighters;
  bool ready = false;

  explicit ArenaFrame(bool fight) {
    engine::Time::Reset();
    engine::Random::InitState(7);
    engine::Input::Reset();
    engine::Input::SetScreenSize(1280, 720);
    engine::Services::Reset();
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    game::RegisterSpawnerTemplates();
    game::RegisterWeaponTemplates();
    if (!game::EnsureGameContent()) return;
    game::GameData::RunProfileSteps();
    game::UserData::SetCurrentLevel(5);
    game::BuildGameplayScene(scene, engine::Json::object());
    Frames(2);
    driver = std::make_unique<game::MatchDriver>(scene, [this](int n) { Frames(n); });
    if (!fight) {
      Frames(120);  // the menu, settled
      ready = true;
      return;
    }
    if (!StartFight()) return;
    AddFighters();
    AddParticles();
    KeepProjectilesInFlight();
    Frames(30);
    ready = PinCamera();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }

  // Through the real screens, the daily reward of a fresh profile included.
  bool StartFight() {
    std::string error;
    return driver->PlayToFight([](const std::string&) {}, &error);
  }

  void AddFighters() {
    game::GameController& g = *game::GameController::gInstance();
    engine::Vector2 at = g.player ? g.player->GetPosition() : engine::Vector2{};
    for (int i = 0; i < 9; ++i) {
      game::SpiderController* e = g.SpawnEnemy(at + engine::Vector2{20.0f + 12.0f * static_cast<float>(i), 25.0f}, true);
      if (e && e->health) e->health->baseHeal = 1e9f;  // nobody dies during the run
      if (e) fighters.push_back(e);
    }
    if (g.player && g.player->health) g.player->health->baseHeal = 1e9f;
    if (g.player) fighters.push_back(g.player);
  }

  // The match rig steps no more; the camera looks at the middle of the ten fighters, wide enough
  // for all of them with room round, and stays there.
  bool PinCamera() {
    for (auto* rig : scene.FindObjectsOfType<engine::VirtualCamera>()) rig->SetEnabled(false);
    engine::Camera* camera = engine::Camera::main(scene);
    if (!camera || fighters.size() < 10) return false;
    engine::Bounds2D box{fighters[0]->GetPosition(), fighters[0]->GetPosition()};
    for (auto* f : fighters) box.Encapsulate(f->GetPosition());
    const engine::Vector2 centre = (box.min + box.max) * 0.5f;
    camera->transform().SetPosition({centre.x, centre.y + 10.0f});
    const float height = std::max({box.max.y - box.min.y + 80.0f, (box.max.x - box.min.x + 80.0f) / camera->aspect(), 120.0f});
    camera->fieldOfView = 2.0f * std::atan(0.5f * height / camera->distance) * 57.29578f;
    return true;
  }

  int FightersInView() const {
    const engine::Camera* camera = engine::Camera::main(scene);
    int n = 0;
    for (auto* f : fighters)
      if (camera && camera->IsVisible(engine::Bounds2D{f->GetPosition(), f->GetPosition()}.Expanded(2.0f))) ++n;
    return n;
  }

  void AddParticles() {
    game::GameController& g = *game::GameController::gInstance();
    engine::Vector2 at = g.player ? g.player->GetPosition() : engine::Vector2{};
    for (int e = 0; e < 4; ++e) {
      engine::GameObject* o = scene.CreateGameObject("bench-fx");
      o->transform().SetPosition(at + engine::Vector2{-60.0f + 40.0f * static_cast<float>(e), 10});
      auto* ps = o->AddComponent<engine::ParticleSystem>();
      ps->main.maxParticles = 500;
      ps->main.startLifetime = engine::MinMaxCurve(2.0f, 4.0f);
      ps->main.startSpeed = engine::MinMaxCurve(10.0f, 40.0f);
      ps->main.startSize = engine::MinMaxCurve(0.8f, 2.5f);
      ps->main.gravityModifier = 0.2f;
      ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
      ps->colorOverLifetime.enabled = true;
      ps->colorOverLifetime.color =
          engine::Gradient::Between(engine::Color(1, 0.8f, 0.3f, 1), engine::Color(1, 0.2f, 0.1f, 0));
      ps->Emit(500);
      effects.push_back(ps);
    }
  }

  void KeepProjectilesInFlight() {
    std::erase_if(shots, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    game::GameController& g = *game::GameController::gInstance();
    engine::Vector2 at = g.player ? g.player->GetPosition() : engine::Vector2{};
    while (shots.size() < 100) {
      float x = at.x + engine::Random::Range(-120.0f, 120.0f);
      float angle = engine::Random::Range(-40.0f, 40.0f);
      engine::GameObject* b = scene.Instantiate(game::kBulletTemplate, {x, at.y + 40.0f}, angle);
      if (auto* bullet = b->GetComponent<game::Bullet>()) bullet->bulletSpeed = 120.0f;
      shots.emplace_back(b);
    }
  }

  void Refill() {
    KeepProjectilesInFlight();
    for (auto* ps : effects)
      if (ps->particleCount() < ps->main.maxParticles) ps->Emit(ps->main.maxParticles - ps->particleCount());
  }
};

ArenaFrame& SharedArenaFrame() {
  static auto* f = new ArenaFrame(true);
  return *f;
}

double FramePercentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

void DrawFrames(benchmark::State& state, ArenaFrame& f, bool refill);

/// One real arena frame drawn by the software renderer at 1280x720.
void BM_DrawArenaFrame(benchmark::State& state) { DrawFrames(state, SharedArenaFrame(), true); }
// Arg 0: plain timing; arg 1: also the share of each kind of drawer (flushes after each).
BENCHMARK(BM_DrawArenaFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

/// The menu, left alone: what an idle window costs per frame it draws.
void BM_DrawMenuFrame(benchmark::State& state) {
  static auto* menu = new ArenaFrame(false);
  DrawFrames(state, *menu, false);
}
BENCHMARK(BM_DrawMenuFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void DrawFrames(benchmark::State& state, ArenaFrame& f, bool refill) {
  if (!f.ready) {
    state.SkipWithError("the gameplay scene did not reach a fight");
    return;
  }
  auto device = engine::RenderDevice::CreateHeadless(1280, 720);
  const bool profile = state.range(0) != 0;
  engine::Renderer::SetProfiling(profile);
  std::vector<double> frames;
  std::map<std::string, double> kinds;
  int fewestInView = static_cast<int>(f.fighters.size());
  double drawn = 0;
  for (auto _ : state) {
    if (refill) f.Refill();
    f.Frames(1);
    auto t0 = SteadyClock::now();
    engine::Renderer::DrawScene(f.scene, *device);
    device->Present();
    double s = std::chrono::duration<double>(SteadyClock::now() - t0).count();
    state.SetIterationTime(s);
    frames.push_back(s * 1e3);
    drawn += engine::Renderer::lastStats().drawn;
    fewestInView = std::min(fewestInView, f.FightersInView());
    for (auto& [k, v] : engine::Renderer::lastStats().secondsByKind) kinds[k] += v;
  }
  engine::Renderer::SetProfiling(false);
  if (const char* shot = std::getenv("SILKSTRIKE_FRAME_BENCH_SHOT"))
    device->SaveScreenshot(std::string(shot) + (refill ? "-fight.png" : "-menu.png"));
  state.counters["median_ms"] = FramePercentile(frames, 0.5);
  state.counters["p99_ms"] = FramePercentile(frames, 0.99);
  state.counters["drawn"] = drawn / static_cast<double>(std::max<size_t>(frames.size(), 1));
  if (refill) state.counters["fighters_in_view"] = fewestInView;
  if (!profile) return;
  double total = 0;
  for (auto& [k, v] : kinds) total += v;
  std::vector<std::pair<double, std::string>> byShare;
  for (auto& [k, v] : kinds) byShare.emplace_back(v, k);
  std::sort(byShare.rbegin(), byShare.rend());
  std::printf("share of the frame by drawer (%zu frames):\n", frames.size());
  for (auto& [v, k] : byShare)
    if (v / total >= 0.005)
      std::printf("  %5.1f %%  %7.3f ms  %s\n", 100.0 * v / total,
                  1e3 * v / static_cast<double>(frames.size()), k.c_str());
}
}  // namespace
