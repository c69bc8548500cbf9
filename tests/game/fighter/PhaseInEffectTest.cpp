/*
 * Counts the steps a sprite's fade-in and dissolve take and checks how one replaces the other,
 * with a component built on a bare sprite.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/fighter/PhaseInEffect.h"
#include "tests/game/fighter/FighterTestScene.h"

namespace game::testing {
namespace {

struct PhaseInTest : FighterTest {
  PhaseInEffect* Faded(bool skip) {
    engine::Scene::BuildScope build(scene);
    engine::GameObject* o = scene.CreateGameObject("Sprite");
    o->AddComponent<engine::SpriteRenderer>();
    auto* fade = o->AddComponent<PhaseInEffect>();
    // Set before the first frame, so the effect starts with the choice in place.
    fade->skipPhaseIn = skip;
    return fade;
  }
  // Physics steps until `done` holds (at most 200).
  template <class Pred>
  int StepsUntil(Pred done) {
    int n = 0;
    // The limit turns a fade that never ends into a failed count instead of a hang.
    while (!done() && n < 200) {
      Frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(PhaseInTest, ASpriteFadesInOverHalfASecondAndDissolvesInAQuarter) {
  PhaseInEffect* fade = Faded(false);
  Frames(1);
  EXPECT_TRUE(fade->IsPhasingIn());
  EXPECT_LT(fade->Alpha(), 0.1f);
  int in = StepsUntil([&] { return !fade->IsPhasingIn(); });
  EXPECT_NEAR(in, 28, 2);  // 2 alpha per second, snapped once within 0.05 of 1
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);

  fade->StartDissolve(4.0f);
  fade->StartDissolve(100.0f);  // a running dissolve keeps its speed
  int out = StepsUntil([&] { return !fade->IsDissolving(); });
  // 0.95 alpha at 4 per second takes about 0.24 s, or 14 steps of 1/60 s.
  EXPECT_NEAR(out, 14, 2);
  EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);

  fade->StartDissolve(4.0f);
  fade->StartPhasingIn(2.0f);  // a fade-in stops the dissolve
  EXPECT_FALSE(fade->IsDissolving());
  // Alpha is clamped, so it ends at 0 and not below.
  fade->AddAlpha(-5.0f);
  EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
}

TEST_F(PhaseInTest, ASkippedFadeStartsFullyVisible) {
  PhaseInEffect* fade = Faded(true);
  Frames(2);
  EXPECT_FALSE(fade->IsPhasingIn());
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
}

}  // namespace
}  // namespace game::testing
