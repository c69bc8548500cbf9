// The arena's ground and background bands drawn for real into a headless device.
#include <gtest/gtest.h>

#include "../../engine/render/RenderTestScene.h"
#include "game/arena/GroundRenderer.h"
#include "game/arena/SilhouetteBand.h"

using engine::Color;
using engine::Vector2;

namespace {
const Color kSky = Color::black();
}  // namespace

TEST(BackgroundDraw, GroundFillLeavesNoSeamsAndStaysInsideItsOutline) {
  rendertest::DrawnScene d(640, 360);
  engine::GameObject* g = d.scene.CreateGameObject("ground");
  auto* ground = g->AddComponent<game::GroundRenderer>();
  ground->materials[0].SetColor(Color::FromHex(0x8A6040));
  ground->shade = 0.3f;
  // A concave slab with a notch, far wider and deeper than the view.
  ground->SetOutlines({{{-400, -300}, {400, -300}, {400, 10}, {40, 10}, {20, -20}, {0, 10}, {-400, 10}}});
  d.Draw();
  int holes = 0, leaks = 0;
  for (int y = 0; y < 360; y += 2)
    for (int x = 0; x < 640; x += 2) {
      Vector2 w = d.camera->ScreenToWorldPoint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // The view is about 410 x 230 units around the origin: the slab fills its lower half.
      bool inside = (w.y < 8 && (w.x < -2 || w.x > 42)) || w.y < -23;
      bool outside = w.y > 12 || (w.x > 17 && w.x < 23 && w.y > -10);
      bool sky = rendertest::Near(d.device->ReadPixel(x, y), kSky, 0.01f);
      if (inside && sky) ++holes;
      if (outside && !sky) ++leaks;
    }
  EXPECT_EQ(holes, 0);
  EXPECT_EQ(leaks, 0);
  // The fill darkens with depth.
  Color top = d.At({-100, 0}), deep = d.At({-100, -50});
  EXPECT_GT(top.r, deep.r);
}

TEST(BackgroundDraw, BandsFillFromTheirProfileToTheEdgeOfTheView) {
  rendertest::DrawnScene d(640, 360);
  const Color band = Color::FromHex(0x405060);
  for (bool hanging : {false, true}) {
    engine::GameObject* o = d.scene.CreateGameObject(hanging ? "spikes" : "hills");
    auto* b = o->AddComponent<game::SilhouetteBand>();
    game::SilhouetteLayerDefinition layer;
    layer.kind = hanging ? "spikes" : "hills";
    layer.color = band;
    layer.parallax = 1.0f;  // fixed in the world, so the test can read it where it is
    layer.baseY = hanging ? 55.0f : -50.0f;
    layer.height = 10.0f;
    layer.spacing = 20.0f;
    b->Build(layer);
  }
  d.Draw();
  // The view is about 230 units high around the origin. Below the hills and above the spikes
  // the band reaches the view's edge; between them is sky.
  for (float x : {-190.0f, -90.0f, -30.0f, 0.0f, 45.0f, 90.0f, 190.0f}) {
    EXPECT_TRUE(rendertest::Near(d.At({x, -60.0f}), band)) << x;
    EXPECT_TRUE(rendertest::Near(d.At({x, -113.0f}), band)) << x;
    EXPECT_TRUE(rendertest::Near(d.At({x, 60.0f}), band)) << x;
    EXPECT_TRUE(rendertest::Near(d.At({x, 113.0f}), band)) << x;
    EXPECT_TRUE(rendertest::Near(d.At({x, 0.0f}), kSky)) << x;
  }
}
