/*
 * Draws on a headless device and checks the pixels read back, along with sizes, text measurements
 * and PNG output. The fixture supplies a 200 by 100 device; a typical test paints a known ground,
 * draws over it and samples points on both sides of an expected edge. The text comparison also
 * fills a second device through its raw SDL renderer, and the last test mixes queued and immediate
 * drawing, where the order of flushing decides the colours.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderDevice.h"

using namespace engine;

namespace {
// Alpha is not compared. The default tolerance of 0.02 is about five steps of a 0 to 255 channel,
// which absorbs byte rounding.
void ExpectColor(Color got, Color want, float tol = 0.02f) {
  EXPECT_NEAR(got.r, want.r, tol);
  EXPECT_NEAR(got.g, want.g, tol);
  EXPECT_NEAR(got.b, want.b, tol);
}

// GoogleTest builds a new fixture object for each test, so no clip, size or drawing carries over.
struct DeviceTest : ::testing::Test {
  std::unique_ptr<RenderDevice> dev = RenderDevice::CreateHeadless(200, 100);
};
}  // namespace

TEST_F(DeviceTest, FilledShapesLandInThePixelsTheyCover) {
  ASSERT_TRUE(dev);
  EXPECT_EQ(dev->width(), 200);
  EXPECT_EQ(dev->height(), 100);
  dev->Clear(Color::black());
  dev->FillRect({10, 10, 20, 20}, Color::red());
  dev->FillCircle({100, 50}, 15, Color::green());
  // The slanted edge runs from (150, 10) to (190, 40): at x = 185 it lies at y = 36.25, so (185,
  // 15) is inside, and at x = 155 at 13.75, so (155, 35) is outside.
  dev->FillPolygon({{150, 10}, {190, 10}, {190, 40}}, Color::blue());
  ExpectColor(dev->ReadPixel(20, 20), Color::red());
  ExpectColor(dev->ReadPixel(100, 50), Color::green());
  ExpectColor(dev->ReadPixel(112, 50), Color::green());
  ExpectColor(dev->ReadPixel(118, 50), Color::black());  // just outside the radius
  ExpectColor(dev->ReadPixel(185, 15), Color::blue());
  ExpectColor(dev->ReadPixel(155, 35), Color::black());  // the other half of the box
}

TEST_F(DeviceTest, AlphaBlendsOverWhatIsBelow) {
  dev->Clear(Color::white());
  dev->FillRect({0, 0, 50, 50}, Color(0, 0, 0, 0.5f));
  ExpectColor(dev->ReadPixel(25, 25), Color(0.5f, 0.5f, 0.5f), 0.03f);
}

TEST_F(DeviceTest, ClipRectsNestAndRestore) {
  dev->Clear(Color::black());
  dev->PushClip({0, 0, 100, 100});
  dev->PushClip({50, 0, 100, 100});  // intersection: x 50..100
  dev->FillRect({0, 0, 200, 100}, Color::red());
  dev->PopClip();
  dev->PopClip();
  dev->FillRect({150, 0, 10, 10}, Color::green());
  // Black here shows the inner clip held; black at x = 125 shows it was cut by the outer one,
  // since alone it would reach x = 150.
  ExpectColor(dev->ReadPixel(25, 50), Color::black());
  ExpectColor(dev->ReadPixel(75, 50), Color::red());
  ExpectColor(dev->ReadPixel(125, 50), Color::black());
  ExpectColor(dev->ReadPixel(155, 5), Color::green());
}

TEST_F(DeviceTest, StrokeCoversItsWidthAroundTheLine) {
  dev->Clear(Color::black());
  // A width of 10 reaches 5 pixels to either side: the first leg covers y 45 to 55, so 53 is lit
  // and 58 is not.
  dev->StrokePolyline({{20, 50}, {100, 50}, {100, 90}}, 10, Color::white());
  ExpectColor(dev->ReadPixel(60, 53), Color::white());
  ExpectColor(dev->ReadPixel(60, 58), Color::black());
  ExpectColor(dev->ReadPixel(103, 54), Color::white());  // the outer corner of the join is filled
  ExpectColor(dev->ReadPixel(97, 80), Color::white());
}

TEST_F(DeviceTest, TextDrawsInkAndMeasuresWiderForLongerStrings) {
  ASSERT_TRUE(dev->hasFont()) << "fonts-dejavu-core is needed for text";
  dev->Clear(Color::black());
  Vector2 size = dev->DrawText("HHHH", {10, 10}, 32, Color::white(), TextAlign::Left, true);
  EXPECT_GT(size.x, 40);
  EXPECT_GT(dev->MeasureText("HHHHHHHH", 32).x, dev->MeasureText("HHHH", 32).x * 1.8f);
  EXPECT_GT(dev->MeasureText("a\nb", 20).y, dev->MeasureText("a", 20).y * 1.8f);
  int lit = 0;
  for (int x = 10; x < 10 + static_cast<int>(size.x); ++x)
    if (dev->ReadPixel(x, 10 + static_cast<int>(size.y / 2)).r > 0.5f) ++lit;
  EXPECT_GT(lit, 8);
}

// The software target blends text straight from its coverage. Each line, and its rim, lands on
// the pixels the line's texture copied by SDL covers, in every alignment, over a coloured ground.
TEST_F(DeviceTest, TextDrawnInPlacePaintsWhatTheTextureCopyPaints) {
  ASSERT_TRUE(dev->hasFont()) << "fonts-dejavu-core is needed for text";
  struct Line {
    const char* text;
    Vector2 pos;
    float size;
    TextAlign align;
    bool bold;
    int outline;
    Color color;
  };
  const Line lines[] = {
      {"Kill 2 enemies", {6.4f, 8.6f}, 21, TextAlign::Left, true, 2, Color(1, 1, 1, 1)},
      {"0/25", {100.5f, 40}, 18, TextAlign::Center, false, 0, Color(1, 0.8f, 0.2f, 0.6f)},
      {"Space jump", {197, 70}, 16, TextAlign::Right, true, 1, Color(0.2f, 0.9f, 1, 1)},
  };
  auto ground = [](RenderDevice& d) {
    d.Clear(Color(0.2f, 0.3f, 0.4f, 1));
    d.FillRect({40, 0, 60, 100}, Color(0.9f, 0.1f, 0.3f, 1));
  };
  ground(*dev);
  for (const Line& l : lines) {
    // The rim goes down before the fill, because it would otherwise paint over the letters; the
    // texture copies below keep the same order.
    if (l.outline) dev->DrawTextOutline(l.text, l.pos, l.size, static_cast<float>(l.outline), Color::black(), l.align, l.bold);
    dev->DrawText(l.text, l.pos, l.size, l.color, l.align, l.bold);
  }
  auto other = RenderDevice::CreateHeadless(200, 100);
  ground(*other);
  // What follows bypasses the device and uses its renderer directly, so the ground has to be drawn
  // out first.
  other->Flush();
  {
    SDL_Renderer* r = other->sdlRenderer();
    // The enclosing block ends the cache while the renderer it was given still exists.
    FontCache fonts(r);
    auto copy = [&](const Line& l, int outline, Color c) {
      int w = 0, h = 0;
      SDL_Texture* t = fonts.LineTexture(l.text, static_cast<int>(std::lround(l.size)), l.bold, &w, &h, outline);
      ASSERT_NE(t, nullptr);
      // The texture is wider than the text by the outline on both sides. Aligning by the bare text
      // width keeps rim and fill concentric: right-aligned at 197 with outline 1 and w = 80, x is
      // 196 - 78 = 118, so the rim ends at 198, one pixel past the anchor.
      float x = l.pos.x - static_cast<float>(outline), textW = static_cast<float>(w - 2 * outline);
      if (l.align == TextAlign::Center) x -= textW * 0.5f;
      if (l.align == TextAlign::Right) x -= textW;
      auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
      SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
      SDL_SetTextureAlphaMod(t, byte(c.a));
      // Whole-pixel corners at the texture's own size avoid resampling: 6.4 - 2 = 4.4 becomes 4,
      // and 8.6 - 2 = 6.6 becomes 7.
      SDL_FRect dst{std::round(x), std::round(l.pos.y - static_cast<float>(outline)), static_cast<float>(w),
                    static_cast<float>(h)};
      SDL_RenderCopyF(r, t, nullptr, &dst);
      SDL_RenderFlush(r);
    };
    for (const Line& l : lines) {
      if (l.outline) copy(l, l.outline, Color::black());
      copy(l, 0, l.color);
    }
  }
  int differ = 0, inked = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const Color a = dev->ReadPixel(x, y), b = other->ReadPixel(x, y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
      inked += a.b != 0.4f && a.b != 0.3f;
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(inked, 300);
}

TEST_F(DeviceTest, ScreenshotWritesAPngAndReportsFailure) {
  dev->Clear(Color::red());
  auto path = std::filesystem::temp_directory_path() / "silkstrike_device_shot.png";
  // A file left by an earlier run would make the existence check pass without a write.
  std::filesystem::remove(path);
  ASSERT_TRUE(dev->SaveScreenshot(path.string()));
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_GT(std::filesystem::file_size(path), 50u);
  Log::Capture cap;
  EXPECT_FALSE(dev->SaveScreenshot("/nonexistent-dir/x/shot.png"));
  EXPECT_TRUE(cap.Contains("Screenshot"));
}

TEST_F(DeviceTest, HeadlessResizeChangesTheDrawingArea) {
  dev->Resize(64, 48);
  EXPECT_EQ(dev->width(), 64);
  EXPECT_EQ(dev->height(), 48);
  dev->Clear(Color::blue());
  ExpectColor(dev->ReadPixel(63, 47), Color::blue());
}

// Triangles go straight into the headless surface while boxes and text wait in the renderer's
// queue: whatever was asked for later must still land on top.
TEST_F(DeviceTest, TrianglesAndQueuedDrawingKeepTheirOrder) {
  dev->Clear(Color::black());
  dev->FillRect({0, 0, 100, 100}, Color::red());                      // queued
  // The red box has to be flushed before this writes to the surface; flushed later, it would cover
  // the green at (20, 20).
  dev->FillPolygon({{10, 10}, {90, 10}, {90, 90}, {10, 90}}, Color::green());  // in place
  dev->FillRect({40, 40, 20, 20}, Color::blue());                     // queued again
  dev->PushClip({0, 0, 30, 100});
  // Reaches x = 100 but the clip ends at 30, so triangles written directly must obey the clip too.
  dev->FillPolygon({{0, 60}, {100, 60}, {100, 70}, {0, 70}}, Color::white());
  dev->PopClip();
  ExpectColor(dev->ReadPixel(5, 5), Color::red());
  ExpectColor(dev->ReadPixel(20, 20), Color::green());
  ExpectColor(dev->ReadPixel(50, 50), Color::blue());
  ExpectColor(dev->ReadPixel(20, 65), Color::white());
  ExpectColor(dev->ReadPixel(50, 65), Color::green());  // clipped away
}
