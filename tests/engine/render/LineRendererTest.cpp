/*
 * Draws lines and world text through a scene camera into a device whose pixels can be read back,
 * then compares those pixels with sizes and colours worked out by hand. A test builds its objects
 * in a fresh DrawnScene, calls Draw, and samples the result, drawing again when a property changes
 * after the first picture.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;
using rendertest::DrawnScene;
using rendertest::Near;

namespace {
// Height in world units of the lit run of pixels in the column through world x.
float LitThickness(DrawnScene& s, float worldX) {
  Vector2 col = s.camera->WorldToScreenPoint({worldX, 0});
  int lit = 0;
  // Counts each lit pixel in the column, joined or not, so nothing else with red above 0.5 may
  // cross it. Dividing by pixels per unit turns the count back into world units.
  for (int y = 0; y < s.device->height(); ++y)
    if (s.device->ReadPixel(static_cast<int>(col.x), y).r > 0.5f) ++lit;
  return static_cast<float>(lit) / s.camera->pixelsPerUnit();
}
}  // namespace

TEST(LineRendererTest, WidthRunsFromStartToEndTimesTheMultiplier) {
  DrawnScene s;
  auto* line = s.scene.CreateGameObject("line")->AddComponent<LineRenderer>();
  line->SetPositions({{-100, 0}, {100, 0}});
  line->startWidth = 20;
  line->endWidth = 4;
  s.Draw();
  // The line is 200 units long and x = -95 is 5 units in, a fraction of 0.025, so the width there
  // is 20 - 0.4 = 19.6; x = 95 mirrors it at 4.4.
  EXPECT_NEAR(LitThickness(s, -95), 20 - 16 * 0.025f, 1.6f);
  EXPECT_NEAR(LitThickness(s, 0), 12, 1.6f);
  EXPECT_NEAR(LitThickness(s, 95), 4 + 16 * 0.025f, 1.6f);
  line->widthMultiplier = 0.5f;
  s.Draw();
  EXPECT_NEAR(LitThickness(s, 0), 6, 1.6f);
}

TEST(LineRendererTest, ColoursBlendAlongTheLengthNotByPointIndex) {
  DrawnScene s;
  auto* line = s.scene.CreateGameObject("line")->AddComponent<LineRenderer>();
  // Three points, the middle one a quarter of the way: the colour there is a quarter blend.
  line->SetPositions({{-100, 0}, {-50, 0}, {100, 0}});
  line->startWidth = line->endWidth = 10;
  line->startColor = Color::black().WithAlpha(1);
  line->endColor = Color::white();
  s.camera->backgroundColor = Color::red();
  s.Draw();
  // Green is sampled because the red background has none. At x = 25 the distance blend is 125 /
  // 200 = 0.625, while a blend by point index would give 0.75.
  EXPECT_NEAR(s.At({-50, 0}).g, 0.25f, 0.04f);
  EXPECT_NEAR(s.At({25, 0}).g, 0.625f, 0.04f);
}

TEST(LineRendererTest, LocalPointsFollowTheObjectAndBadIndicesAreIgnored) {
  DrawnScene s;
  GameObject* o = s.scene.CreateGameObject("line");
  o->transform().SetPosition({50, 30});
  auto* line = o->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositionCount(2);
  line->SetPosition(1, {40, 0});
  line->startWidth = line->endWidth = 6;
  Log::Capture cap;
  line->SetPosition(2, {999, 999});
  EXPECT_TRUE(cap.Contains("out of range"));
  EXPECT_EQ(line->positionCount(), 2);
  // The rejected write leaves point 1 alone: local (40, 0) plus the object's (50, 30) is (90, 30).
  EXPECT_EQ(line->WorldPositions()[1], Vector2(90, 30));
  s.Draw();
  EXPECT_TRUE(Near(s.At({70, 30}), Color::white()));
  EXPECT_TRUE(Near(s.At({20, 0}), Color::black()));
}

TEST(LineRendererTest, WorldTextDrawsAtItsObjectScaledByItsSize) {
  DrawnScene s;
  ASSERT_TRUE(s.device->hasFont());
  GameObject* o = s.scene.CreateGameObject("label");
  o->transform().SetPosition({-60, 40});
  auto* t = o->AddComponent<TextMesh>();
  t->text = "88";
  t->size = 20;
  t->outlineWidth = 0;
  s.Draw();
  Vector2 at = s.camera->WorldToScreenPoint({-60, 40});
  int lit = 0;
  for (int dx = -30; dx <= 30; ++dx)
    for (int dy = -15; dy <= 15; ++dy)
      lit += s.device->ReadPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy).r > 0.5f;
  EXPECT_GT(lit, 40);
  EXPECT_NEAR(t->PixelSize(s.camera->pixelsPerUnit()), 20 * s.camera->pixelsPerUnit(), 1e-3f);
  o->transform().SetLocalScale({1.5f, 1.5f});  // a critical damage number is drawn larger
  EXPECT_NEAR(t->PixelSize(s.camera->pixelsPerUnit()), 30 * s.camera->pixelsPerUnit(), 1e-3f);
}
