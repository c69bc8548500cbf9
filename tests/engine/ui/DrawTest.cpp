/*
 * Checks what the UI paints by drawing small scenes into headless render devices and reading
 * pixels back. Most tests build a UIScene, clear a device to black and let UISystem draw into it;
 * the gallery test goes through Renderer::DrawScene instead. Clearing has to come before drawing,
 * because a black pixel is taken to mean that nothing was painted there. In the 640x360 tests one
 * pixel spans three reference units, and sample points are written as offsets from the centre
 * pixel (320, 180).
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "UITestScene.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIPainter.h"
#include "game/scenarios/UIGallery.h"

using namespace engine;

namespace {

// Alpha is ignored. The default tolerance of 0.05 is about 12 steps of an 8-bit channel, which
// absorbs rounding when a colour is stored and read back.
bool Near(Color a, Color b, float tol = 0.05f) {
  return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

TEST(UIDraw, WidgetsDrawInDepthOrderAndStayInsideTheirPanelClip) {
  auto device = RenderDevice::CreateHeadless(640, 360);
  ASSERT_TRUE(device);
  uitest::UIScene ui(640, 360);
  auto* back = ui.Sprite("back", {0, 0}, {600, 600});
  back->spriteName = "square";
  back->color = Color::FromHex(0x2040FF);
  auto* front = ui.Sprite("front", {0, 0}, {300, 300});
  front->spriteName = "square";
  front->color = Color::FromHex(0xFF2020);
  front->depth = 1;
  back->depth = 0;
  auto* panel = ui.Panel("clip", 5);
  panel->clipping = UIClipping::Rect;
  panel->clipSize = {300, 300};
  // The clip is 300 wide around x = -700, so it keeps -850..-550 of a sprite that spans
  // -1000..-400.
  panel->transform().SetLocalPosition({-700, 0});
  auto* cut = ui.Sprite("cut", {0, 0}, {600, 300}, &panel->gameObject());
  cut->spriteName = "square";
  cut->color = Color::FromHex(0x20FF20);
  ui.Frame();
  device->Clear(Color::black());
  ui.scene.System<UISystem>().Draw(*device);
  // 640x360 is a third of the reference size: reference (x, y) -> pixel (320 + x/3, 180 - y/3).
  EXPECT_TRUE(Near(device->ReadPixel(320, 180), Color::FromHex(0xFF2020))) << "front on top";
  // 70 pixels are 210 reference units: past the front sprite's half width of 150 but within the
  // back sprite's 300.
  EXPECT_TRUE(Near(device->ReadPixel(320 + 70, 180), Color::FromHex(0x2040FF)));
  EXPECT_TRUE(Near(device->ReadPixel(320 - 233, 180), Color::FromHex(0x20FF20))) << "inside the clip";
  // Pixel 157 is reference x = -489, which the unclipped sprite would cover and the blue one does
  // not reach, so black here can come only from clipping.
  EXPECT_TRUE(Near(device->ReadPixel(320 - 233 + 70, 180), Color::black())) << "outside the clip";
}

TEST(UIDraw, FilledSpriteShowsOnlyItsFill) {
  auto device = RenderDevice::CreateHeadless(640, 360);
  ASSERT_TRUE(device);
  uitest::UIScene ui(640, 360);
  auto* bar = ui.Sprite("bar", {0, 0}, {600, 150});
  bar->spriteName = "square";
  bar->type = UISpriteType::Filled;
  bar->fillAmount = 0.25f;
  device->Clear(Color::black());
  ui.scene.System<UISystem>().Draw(*device);
  // The bar covers pixels 220..420 and a quarter fill ends at 270, so 230 is inside the fill and
  // 320 is well past it.
  EXPECT_TRUE(Near(device->ReadPixel(320 - 90, 180), Color::white()));  // left quarter filled
  EXPECT_TRUE(Near(device->ReadPixel(320, 180), Color::black()));
  bar->fillDirection = UIFillDirection::Radial360;  // clockwise from the top: the top-right quarter
  device->Clear(Color::black());
  ui.scene.System<UISystem>().Draw(*device);
  // The sample is 180 right and 45 up in reference units, about 76 degrees clockwise from the top
  // and so inside the first 90. Its mirror image on the left falls in the last quarter.
  EXPECT_TRUE(Near(device->ReadPixel(320 + 60, 180 - 15), Color::white()));
  EXPECT_TRUE(Near(device->ReadPixel(320 - 60, 180 - 15), Color::black()));
}

// A rounded box fills in one pass from its corners snapped to whole pixels: it covers what its
// triangles cover, give or take a pixel where a corner arc turned inward once snapped.
TEST(UIDraw, ARoundedBoxCoversWhatItsTrianglesCover) {
  struct Box {
    Vector2 pos, size;
    float radius;
  };
  // Fractional positions make the corners land between pixels, and radius 30 on a 61-unit square
  // leaves almost no straight edge.
  const Box boxes[] = {{{-400.5f, 300.3f}, {1000, 129}, 40}, {{10.7f, -20.2f}, {155, 70}, 18}, {{300, 100}, {61, 61}, 30}};
  for (const Box& b : boxes) {
    auto device = RenderDevice::CreateHeadless(640, 360);
    uitest::UIScene ui(640, 360);
    auto* box = ui.Sprite("box", b.pos, b.size);
    box->type = UISpriteType::Sliced;
    box->cornerRadius = b.radius;
    box->borderWidth = 0;
    box->color = Color::red();
    device->Clear(Color::black());
    ui.scene.System<UISystem>().Draw(*device);

    auto triangles = RenderDevice::CreateHeadless(640, 360);
    triangles->Clear(Color::black());
    // The painter supplies the same reference-to-screen mapping for the comparison image. Begin
    // has to select the box before ToScreen is used on its outline.
    UIPainter painter(*triangles, *ui.root);
    painter.Begin(*box);
    std::vector<Vector2> outline;
    for (Vector2 p : Geometry::RoundedRect(box->localRect().center(), b.size, b.radius, 8))
      outline.push_back(painter.ToScreen(p));
    std::vector<Vertex> tris;
    // Triangulate returns indices into the outline, which are expanded here into a plain vertex
    // list.
    for (int i : Geometry::Triangulate(outline)) tris.push_back({outline[static_cast<size_t>(i)], Color::red()});
    triangles->FillTriangles(tris);

    int covered = 0, extra = 0;
    for (int y = 0; y < 360; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool one = device->ReadPixel(x, y).r > 0.5f, other = triangles->ReadPixel(x, y).r > 0.5f;
        // The two directions are treated differently: a missing pixel fails at once, while extra
        // ones are counted and checked against a small allowance.
        ASSERT_FALSE(other && !one) << "a pixel the triangles cover is missing at " << x << "," << y;
        covered += other;
        extra += one && !other;
      }
    // Guards against two empty images agreeing. Dividing by 9 turns reference area into pixels,
    // and 0.7 allows for the rounded corners: the 61-unit box needs more than 289 pixels and
    // covers roughly 327.
    EXPECT_GT(covered, static_cast<int>(b.size.x * b.size.y / 9 * 0.7f));
    EXPECT_LE(extra, 16);  // a few pixels a corner
  }
}

// The gallery drawn through the renderer's overlay pass; set SILKSTRIKE_UI_PNG to keep a PNG.
TEST(UIDraw, GalleryDrawsThroughTheOverlayPass) {
  auto device = RenderDevice::CreateHeadless(1280, 720);
  ASSERT_TRUE(device);
  // Time and Input are global, so state left by an earlier test would leak into the gallery; Input
  // is reset again at the end for the same reason.
  Time::Reset();
  Input::Reset();
  Input::SetScreenSize(1280, 720);
  Scene scene("Gallery");
  BuildUIGallery(scene);
  for (int i = 0; i < 10; ++i) Input::TickScene(scene, 1.0f / 60.0f);
  Renderer::DrawScene(scene, *device);
  if (const char* path = std::getenv("SILKSTRIKE_UI_PNG")) {
    EXPECT_TRUE(device->SaveScreenshot(path));
  }
  // The header box (dark blue) sits at the top; the play button (green) on the left.
  EXPECT_FALSE(Near(device->ReadPixel(640, 25), Color::black()));
  // At 1280x720 a reference unit is 2/3 of a pixel, so (-560, 230) lands near pixel (266, 206).
  Vector2 play = scene.Find("UI Root")->GetComponent<UIRoot>()->ReferenceToScreen({-560, 230}, {1280, 720});
  Color c = device->ReadPixel(static_cast<int>(play.x), static_cast<int>(play.y));
  EXPECT_GT(c.g, c.r);
  EXPECT_GT(c.g, c.b);
  Input::Reset();
}

}  // namespace
