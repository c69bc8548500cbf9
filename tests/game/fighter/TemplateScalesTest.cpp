#include "game/fighter/TemplateScales.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighter/BloodSpatterSurface.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using engine::Vector2;

namespace {

// Blood bursts in a scene with its own templates: a decal whose built scale is set by the test,
// counting how often it is built.
struct TemplateScalesTest : ::testing::Test {
  engine::testing::PhysicsSettingsScope settings;
  engine::TemplateRegistry templates;
  engine::Scene scene{"TemplateScales", &templates};
  int decalsBuilt = 0;

  void RegisterDecal(float scale) {
    templates.Register("Decal", [this, scale](engine::Scene& s, const engine::Json&) {
      ++decalsBuilt;
      engine::GameObject* o = s.CreateGameObject("Decal");
      o->transform().SetLocalScale(Vector2::one() * scale);
      return o;
    });
  }

  game::BloodSpatterSurface* Burst() {
    engine::GameObject* o = scene.CreateGameObject("Burst");
    o->AddComponent<engine::ParticleSystem>();
    auto* surface = o->AddComponent<game::BloodSpatterSurface>();
    surface->spatter = {"Decal"};
    scene.Tick(1.0f / 60.0f);  // starts it
    return surface;
  }
};

TEST_F(TemplateScalesTest, BurstsLearnTheDecalSizeOnceUntilTheTemplateChanges) {
  RegisterDecal(2.0f);
  EXPECT_EQ(Burst()->_baseSize, Vector2(2, 2));
  EXPECT_EQ(Burst()->_baseSize, Vector2(2, 2));
  EXPECT_EQ(decalsBuilt, 1);

  // A replaced template (or new values on it) is built again: no burst keeps the old size.
  RegisterDecal(3.0f);
  EXPECT_EQ(Burst()->_baseSize, Vector2(3, 3));
  templates.SetValues("Decal", engine::Json{{"tint", 1}});
  Burst();
  EXPECT_EQ(decalsBuilt, 3);
  // The measuring decal is not left in the scene.
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(scene.Find("Decal"), nullptr);
}

TEST_F(TemplateScalesTest, ATemplateThatDoesNotBuildLeavesTheBaseSizeAsItWas) {
  EXPECT_EQ(scene.System<game::TemplateScales>().ScaleOf("Missing"), nullptr);
  EXPECT_EQ(Burst()->_baseSize, Vector2::one());
  RegisterDecal(2.0f);
  EXPECT_EQ(Burst()->_baseSize, Vector2(2, 2));
}

}  // namespace
