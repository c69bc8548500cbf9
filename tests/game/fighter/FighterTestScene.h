#pragma once
// A scene fixture for fighter tests: real Box2D with the game's layers, the fighter template
// from content, and the sandbox's ground builders.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/Stabilizer.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/FighterTemplate.h"

namespace game::testing {

struct FighterTest : ::testing::Test {
  struct Settings {
    Settings() {
      engine::Time::Reset();
      engine::Random::InitState(7);
      engine::Input::Reset();
      engine::PhysicsSettings::ResetToDefaults();
      engine::PhysicsSettings::Load();
      RegisterFighterTemplates();
    }
    ~Settings() { engine::PhysicsSettings::ResetToDefaults(); }
  } settings;

  engine::Scene scene;
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(scene);

  /// Runs frames of 1/60 s (one physics step each, then updates and sequences).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  SpiderController* Spawn(engine::Vector2 feet = {0, 0}) {
    SpiderController* s = FighterSandbox::SpawnFighter(scene, feet);
    EXPECT_NE(s, nullptr);
    return s;
  }
  /// A fighter standing on a flat floor, settled for a second.
  SpiderController* SettledOnFloor(engine::Vector2 feet = {0, 0}) {
    FighterSandbox::AddFloor(scene);
    SpiderController* s = Spawn(feet);
    Seconds(1.0f);
    return s;
  }
};

}  // namespace game::testing
