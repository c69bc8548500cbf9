/*
 * Checks an arena's weather and how its scene is put together. The ArenaLook tests build a stage
 * from small styles, then drive the weather controller directly: a style fills the weathers list,
 * a draw switches one entry on, and current() tells which. The ArenaScenes tests go through the
 * registry instead, building the "arena" scene from JSON options and reading back the map, the
 * camera and the log.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Registry.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/Map.h"
#include "game/arena/WeatherController.h"
#include "game/arena/WeatherEffect.h"
#include "game/scenarios/ArenaScenes.h"

using engine::Json;

namespace {
// Entries follow the order of kinds, so a test can address one by index; their numbers are all the
// same and only the kind differs.
game::MapStyle StyleWith(int id, std::vector<std::string> kinds) {
  game::MapStyle s;
  s.id = id;
  s.name = "s" + std::to_string(id);
  for (const std::string& k : kinds) s.weathers.push_back({k, 100.0f, engine::Color::white(), 5.0f});
  return s;
}

struct ArenaLook : ::testing::Test {
  void SetUp() override { engine::Time::Reset(); }
  engine::Scene scene{"Arena look"};
};
}  // namespace

TEST_F(ArenaLook, RandomWeatherTurnsOnExactlyOneOfTheStylesWeathers) {
  game::ArenaStage::Setup(scene, {StyleWith(0, {"rain", "none", "snow"}), StyleWith(1, {"fog", "embers"})});
  auto* wc = game::WeatherController::Find(scene);
  ASSERT_EQ(wc->weathers.size(), 3u);
  EXPECT_FALSE(wc->weathers[1]) << "\"none\" is an empty entry";
  std::set<std::string> seen;
  // If both weathers are equally likely, 60 draws miss one of them with a chance of only 2 *
  // 0.5^60, so the check for two names does not fail by bad luck.
  for (int i = 0; i < 60; ++i) {
    wc->RandomWeather();
    int on = 0;
    for (auto& w : wc->weathers)
      if (w && w->activeSelf()) ++on;
    EXPECT_EQ(on, 1) << "the draw is among the real weathers only";
    seen.insert(wc->current() ? wc->current()->name : "clear");
  }
  EXPECT_EQ(seen.size(), 2u) << "rain and snow both come up";
  EXPECT_EQ(seen.count("clear"), 0u);

  // The switch is static: left off, it would also keep the weather off for later tests in the same
  // process. The check in between is an EXPECT, which does not return, so the line that turns it
  // back on is reached.
  game::WeatherController::enabled = false;  // the lowest graphics level
  wc->RandomWeather();
  EXPECT_EQ(wc->current(), nullptr) << "no weather while it is switched off";
  game::WeatherController::enabled = true;

  wc->UseStyle(1);
  EXPECT_EQ(wc->current(), nullptr) << "changing style switches the old weather off";
  ASSERT_EQ(wc->weathers.size(), 2u);
  wc->UseStyle(9);
  EXPECT_EQ(wc->weathers.size(), 3u) << "an unknown style uses the first style's weathers";
  wc->DisableWeather();
  EXPECT_EQ(wc->current(), nullptr);
  wc->weathers = {nullptr, nullptr};
  wc->RandomWeather();
  EXPECT_EQ(wc->current(), nullptr) << "a list of empty entries stays clear";
  wc->weathers.clear();
  wc->RandomWeather();
  EXPECT_EQ(wc->current(), nullptr) << "and so does an empty list";
}

TEST_F(ArenaLook, AWeatherFillsTheCameraViewWhenSwitchedOn) {
  engine::Camera* cam = game::ArenaStage::Setup(scene, {StyleWith(0, {"rain"})});
  cam->transform().SetPosition({300, 40});
  auto* wc = game::WeatherController::Find(scene);
  wc->RandomWeather();
  // One tick of 1/60 s leaves next to no time to fall, so more than 40 particles in view means the
  // effect was filled in advance.
  scene.Tick(1.0f / 60.0f);
  auto* effect = wc->current()->GetComponent<game::WeatherEffect>();
  ASSERT_NE(effect, nullptr);
  std::vector<engine::Particle> particles;
  effect->particles()->GetParticles(particles);
  engine::Bounds2D view = cam->visibleWorldRect();
  int inView = 0;
  for (const engine::Particle& p : particles)
    inView += view.Contains(effect->particles()->ToWorld(p.position)) ? 1 : 0;
  EXPECT_GT(inView, 40) << "already raining across the view, not just starting at its top";
}

TEST(ArenaScenes, SceneShowsTheChosenMapFramedAndStyled) {
  engine::Time::Reset();
  game::RegisterArenaScenes();
  const engine::SceneBuilder* build = engine::Registry::FindScene("arena");
  ASSERT_NE(build, nullptr);
  ASSERT_NE(engine::Registry::FindScenario("arena-check"), nullptr);

  engine::Scene scene("arena");
  (*build)(scene, Json{{"map", 5}, {"style", 2}});
  scene.Tick(1.0f / 60.0f);
  auto* map = scene.FindObjectOfType<game::Map>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->id, 5);
  engine::Camera* cam = engine::Camera::main(scene);
  ASSERT_NE(cam, nullptr);
  // The view is an axis-aligned rectangle, so holding two opposite corners means holding the whole
  // of the bounds.
  engine::Bounds2D bounds = map->GetLevelBound(), view = cam->visibleWorldRect();
  EXPECT_TRUE(view.Contains(bounds.min) && view.Contains(bounds.max)) << "the whole arena is in view";
}

TEST(ArenaScenes, UnknownMapOptionsSayWhyAndShowTheFirstMap) {
  engine::Time::Reset();
  game::RegisterArenaScenes();
  // An unknown id, an unknown name and a value of the wrong type: each must log and fall back to
  // map 0. Scene and capture are made anew each round, so no earlier map or message can satisfy
  // the checks.
  for (Json option : {Json(77), Json("nowhere"), Json(true)}) {
    engine::Scene scene("arena");
    engine::Log::Capture log;
    (*engine::Registry::FindScene("arena"))(scene, Json{{"map", option}});
    EXPECT_TRUE(log.Contains("arena:")) << option.dump();
    auto* map = scene.FindObjectOfType<game::Map>();
    ASSERT_NE(map, nullptr) << option.dump();
    EXPECT_EQ(map->id, 0);
  }
  engine::Scene scene("arena");
  // The bad style and the bad markers value are each reported and do not stop the build: the valid
  // name still gives map 100.
  engine::Log::Capture log;
  (*engine::Registry::FindScene("arena"))(scene,
                                          Json{{"map", "training"}, {"style", "blue"}, {"markers", 3}});
  EXPECT_EQ(scene.FindObjectOfType<game::Map>()->id, 100);
  EXPECT_TRUE(log.Contains("arena: option style must be a whole number, not \"blue\""));
  EXPECT_TRUE(log.Contains("arena: option markers must be true or false"));
}
