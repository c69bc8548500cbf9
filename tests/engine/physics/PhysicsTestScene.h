#pragma once
// A small scene fixture for the physics tests: a fresh scene and world per test, stepped with
// real Box2D, plus builders for the usual bodies.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::testing {

/// Loads the game's own physics settings before the scene's world is made.
struct PhysicsSettingsScope {
  PhysicsSettingsScope() {
    Time::Reset();
    PhysicsSettings::ResetToDefaults();
    PhysicsSettings::Load();
  }
  ~PhysicsSettingsScope() { PhysicsSettings::ResetToDefaults(); }
};

struct PhysicsTest : ::testing::Test {
  PhysicsSettingsScope settings;

  Scene scene;
  PhysicsWorld& world = PhysicsWorld::Of(scene);

  /// Runs `n` physics steps of the scene (FixedUpdate, world step, contact hooks).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.FixedStep();
  }

  GameObject* Object(const std::string& name, Vector2 pos = {}, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateGameObject(name, parent);
    o->transform().SetPosition(pos);
    return o;
  }
  /// A static box (no body).
  BoxCollider2D* Ground(Vector2 pos = {0, -5}, Vector2 size = {400, 10}, const std::string& layer = "World") {
    GameObject* o = Object("Ground", pos);
    if (!layer.empty()) o->SetLayer(LayerMask::NameToLayer(layer));
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  /// A dynamic body with a box collider.
  Rigidbody2D* Box(Vector2 pos, Vector2 size = {10, 10}, const std::string& name = "Box") {
    GameObject* o = Object(name, pos);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return o->AddComponent<Rigidbody2D>();
  }
  /// A dynamic body with a circle collider.
  Rigidbody2D* Ball(Vector2 pos, float radius = 5, const std::string& name = "Ball") {
    GameObject* o = Object(name, pos);
    o->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return o->AddComponent<Rigidbody2D>();
  }
};

}  // namespace engine::testing
