#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/SoftwareRasterizer.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 64;
constexpr uint32_t kBlack = 0xFF000000u;

struct Canvas {
  std::vector<uint32_t> px = std::vector<uint32_t>(kW * kH, kBlack);
  void Fill(const std::vector<Vertex>& v, int x0 = 0, int y0 = 0, int x1 = kW, int y1 = kH) {
    SoftwareRasterizer(px.data(), kW, kW, kH, x0, y0, x1, y1).Fill(v.data(), static_cast<int>(v.size()));
  }
  uint32_t At(int x, int y) const { return px[y * kW + x]; }
  int Channel(int x, int y, int shift) const { return static_cast<int>((At(x, y) >> shift) & 0xFF); }
  int Covered() const {
    int n = 0;
    for (uint32_t p : px) n += p != kBlack;
    return n;
  }
};

// The same triangles through SDL's own software renderer, opaque white on black.
std::vector<uint32_t> SdlCoverage(const std::vector<Vertex>& v) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  std::vector<SDL_Vertex> sv;
  for (const Vertex& each : v)
    sv.push_back({{each.position.x, each.position.y}, {255, 255, 255, 255}, {0, 0}});
  SDL_RenderGeometry(r, nullptr, sv.data(), static_cast<int>(sv.size()), nullptr, 0);
  SDL_RenderFlush(r);
  std::vector<uint32_t> out(static_cast<uint32_t*>(s->pixels), static_cast<uint32_t*>(s->pixels) + kW * kH);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return out;
}

// A polygon's triangles as they were drawn before the one-pass fill: a box split from its first
// corner, anything larger ear-clipped.
void AppendPolygonTriangles(const std::vector<Vertex>& c, std::vector<Vertex>& out) {
  if (c.size() <= 4) {
    for (size_t i = 1; i + 1 < c.size(); ++i) out.insert(out.end(), {c[0], c[i], c[i + 1]});
    return;
  }
  std::vector<Vector2> points;
  for (const Vertex& v : c) points.push_back(v.position);
  for (int i : Geometry::Triangulate(points)) out.push_back(c[static_cast<size_t>(i)]);
}

std::vector<Vertex> Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
  return {{a, color}, {b, color}, {c, color}, {a, color}, {c, color}, {d, color}};
}

}  // namespace

// Every edge and corner lands where the renderer's own triangles put it: whole-pixel corners,
// centre sampling, and the rectangle rounding of axis-aligned pairs.
TEST(SoftwareRasterizer, CoversThePixelsTheRenderersOwnTrianglesCover) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> at(-6.0f, 70.0f);
  const Color white = Color::white();
  int differing = 0, covered = 0;
  for (int k = 0; k < 400; ++k) {
    std::vector<Vertex> v;
    if (k % 4 == 3) {  // a box at fractional corners, split from its top-left corner
      float x0 = at(rng), y0 = at(rng), x1 = x0 + std::fabs(at(rng)) * 0.5f + 0.5f, y1 = y0 + 7.3f;
      v = Quad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, white);
    } else {
      for (int i = 0; i < 3; ++i) v.push_back({{at(rng), at(rng)}, white});
    }
    Canvas mine;
    mine.Fill(v);
    std::vector<uint32_t> sdl = SdlCoverage(v);
    for (int i = 0; i < kW * kH; ++i) {
      covered += sdl[i] != kBlack;
      differing += (sdl[i] != kBlack) != (mine.px[i] != kBlack);
    }
  }
  ASSERT_GT(covered, 100000);
  // Only centres exactly on an edge may go the other way.
  EXPECT_LT(differing, covered / 1000);
}

// Neighbouring triangles must neither overlap (a darker seam where alpha piles up) nor leave a
// gap: a translucent disc made of a fan and a box split the other way are one even tone.
TEST(SoftwareRasterizer, TrianglesSharingAnEdgeBlendEachPixelOnce) {
  const Color half(1, 1, 1, 0.5f);
  std::vector<Vertex> fan;
  const int n = 17;
  for (int i = 0; i < n; ++i) {
    float a0 = 2 * 3.14159265f * i / n, a1 = 2 * 3.14159265f * (i + 1) / n;
    fan.push_back({{32.3f, 31.7f}, half});
    fan.push_back({{32.3f + 25 * std::cos(a0), 31.7f + 25 * std::sin(a0)}, half});
    fan.push_back({{32.3f + 25 * std::cos(a1), 31.7f + 25 * std::sin(a1)}, half});
  }
  // Split along the other diagonal, so it is drawn as two triangles.
  const std::vector<Vertex> box = {{{5, 40}, half},  {{30, 40}, half}, {{5, 60}, half},
                                   {{30, 40}, half}, {{30, 60}, half}, {{5, 60}, half}};
  const std::vector<Vertex>* shapes[] = {&fan, &box};
  for (const std::vector<Vertex>* shape : shapes) {
    Canvas c;
    c.Fill(*shape);
    int tones[256] = {};
    for (uint32_t p : c.px)
      if (p != kBlack) ++tones[(p >> 16) & 0xFF];
    int distinct = 0;
    for (int t : tones) distinct += t > 0;
    EXPECT_EQ(distinct, 1);
    EXPECT_GT(c.Covered(), 300);
  }
}

TEST(SoftwareRasterizer, BlendsSourceOverAndInterpolatesCorners) {
  Canvas c;
  c.Fill(Quad({0, 0}, {64, 0}, {64, 32}, {0, 32}, Color(1, 0, 0, 0.5f)));  // the rectangle path
  EXPECT_NEAR(c.Channel(10, 10, 16), 128, 1);
  EXPECT_EQ(c.Channel(10, 10, 8), 0);
  c.Fill({{{0, 0}, Color::green()}, {{64, 0}, Color::green()}, {{0, 32}, Color::green()}});
  EXPECT_EQ(c.At(5, 5), 0xFF00FF00u);  // opaque replaces
  // A horizontal ramp from transparent to opaque white over black.
  const Color clear(1, 1, 1, 0), white(1, 1, 1, 1);
  c.Fill({{{0, 32}, clear},
          {{64, 64}, white},
          {{0, 64}, clear},
          {{0, 32}, clear},
          {{64, 32}, white},
          {{64, 64}, white}});
  EXPECT_LT(c.Channel(2, 50, 0), 20);
  EXPECT_NEAR(c.Channel(32, 50, 0), 128, 4);
  EXPECT_GT(c.Channel(61, 50, 0), 235);
  for (int x = 1; x < 64; ++x) EXPECT_GE(c.Channel(x, 50, 0), c.Channel(x - 1, 50, 0));
}

// A triangle whose corners differ in alpha alone (fog, glows) takes a quicker path; it must
// paint what the general gradient paints. One green step on one corner sends the same
// triangle down the general path: red and blue, steered by the same alpha, match to the bit.
TEST(SoftwareRasterizer, AnAlphaOnlyGradientPaintsWhatTheGeneralGradientPaints) {
  const Color a(0.9f, 0.6f, 0.3f, 0.05f), b(0.9f, 0.6f, 0.3f, 0.8f), c(0.9f, 0.6f, 0.3f, 0.4f);
  const Color bGreenStep(0.9f, 0.6f + 1.0f / 255.0f, 0.3f, 0.8f);
  const std::vector<Vector2> corners = {{3.2f, 1.5f}, {61.7f, 20.1f}, {12.4f, 62.8f}};
  Canvas quick, general;
  for (uint32_t& p : quick.px) p = 0xFF204060u;
  general.px = quick.px;
  quick.Fill({{corners[0], a}, {corners[1], b}, {corners[2], c}});
  general.Fill({{corners[0], a}, {corners[1], bGreenStep}, {corners[2], c}});
  int painted = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      painted += quick.At(x, y) != 0xFF204060u;
      ASSERT_EQ(quick.Channel(x, y, 16), general.Channel(x, y, 16)) << x << "," << y;
      ASSERT_EQ(quick.Channel(x, y, 0), general.Channel(x, y, 0)) << x << "," << y;
      ASSERT_NEAR(quick.Channel(x, y, 8), general.Channel(x, y, 8), 1) << x << "," << y;
    }
  EXPECT_GT(painted, 1000);
}

TEST(SoftwareRasterizer, KeepsToTheClipAndSkipsWhatCannotBeDrawn) {
  const Color red = Color::red();
  const std::vector<Vertex> big = {{{-1e8f, -1e8f}, red}, {{1e8f, -1e8f}, red}, {{0, 1e8f}, red}};
  Canvas c;
  c.Fill(big, 10, 20, 30, 25);
  EXPECT_EQ(c.Covered(), 20 * 5);
  EXPECT_NE(c.At(10, 20), kBlack);
  EXPECT_EQ(c.At(30, 22), kBlack);

  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Canvas bad;
  bad.Fill({{{nan, 5}, red},
            {{40, 5}, red},
            {{5, 40}, red},
            {{inf, 5}, red},
            {{40, 5}, red},
            {{5, 40}, red},
            {{5, 5}, red},
            {{40, 40}, red},
            {{20, 20}, red}});  // non-finite, then a degenerate line
  const int indices[] = {0, 1, 99, -1, 1, 2};
  SoftwareRasterizer(bad.px.data(), kW, kW, kH, 0, 0, kW, kH).Fill(big.data(), 3, indices, 6);
  EXPECT_EQ(bad.Covered(), 0);
}

// A convex polygon filled row by row paints what its triangles paint, to the bit: discs
// of a few sizes both ways round, boxes (the rectangle rounding), slivers, flat tops and bottoms,
// repeated and collinear corners, partly off the canvas and inside a clip, at several alphas over
// a coloured ground. A tiny disc of more corners than pixels, which snapping bends in, is the one
// exception: its ear-clipped triangles turn inside out when snapped and blend a pixel or two twice
// or past the rim, and the one pass paints those pixels once. Shapes that cannot be span-filled
// (a star, corners of different colours, a non-finite corner) must still come out as their
// triangles.
TEST(SoftwareRasterizer, AConvexPolygonPaintsWhatItsTrianglesPaint) {
  auto disc = [](Vector2 c, float r, int n, bool reversed) {
    std::vector<Vector2> p;
    for (int i = 0; i < n; ++i) {
      const float a = 6.2831853f * static_cast<float>(reversed ? n - i : i) / static_cast<float>(n);
      p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
  };
  const std::vector<std::vector<Vector2>> shapes = {
      disc({20.3f, 30.6f}, 1.7f, 6, false),
      disc({40.7f, 9.9f}, 3.4f, 28, false),  // more corners than pixels: snapping bends it in
      disc({33.5f, 31.2f}, 5.3f, 12, true),
      disc({31.9f, 32.4f}, 25.0f, 28, false),
      disc({2.2f, 60.7f}, 9.0f, 20, true),                   // over two edges of the canvas
      {{10.4f, 12.2f}, {22.7f, 12.2f}, {22.7f, 15.9f}, {10.4f, 15.9f}},  // a box, top-left first
      {{22.7f, 12.2f}, {22.7f, 15.9f}, {10.4f, 15.9f}, {10.4f, 12.2f}},  // the box from another corner
      {{3, 3}, {60.5f, 5.2f}, {61, 7.9f}, {2.5f, 5.8f}},    // a long sliver
      {{20, 10}, {40, 10}, {50, 30}, {40, 50}, {20, 50}, {10, 30}},  // flat top and bottom
      {{5, 5}, {5, 5}, {30, 5}, {45, 5}, {45, 40}, {45, 40}, {5, 40}},  // repeated and collinear
      {{30.2f, 2.1f}, {58.9f, 61.3f}, {1.4f, 44.4f}},
  };
  const float alphas[] = {1.0f, 0.5f, 0.02f};
  const int clips[][4] = {{0, 0, kW, kH}, {12, 9, 41, 37}};
  int painted = 0;
  for (const auto& shape : shapes)
    for (float alpha : alphas)
      for (const auto& clip : clips) {
        const Color color(0.9f, 0.5f, 0.2f, alpha);
        std::vector<Vertex> corners, fan;
        for (Vector2 p : shape) corners.push_back({p, color});
        AppendPolygonTriangles(corners, fan);
        Canvas spans, triangles;
        for (uint32_t& p : spans.px) p = 0xFF204060u;
        triangles.px = spans.px;
        const int n = static_cast<int>(corners.size());
        SoftwareRasterizer(spans.px.data(), kW, kW, kH, clip[0], clip[1], clip[2], clip[3])
            .FillConvex(corners.data(), n, &n, 1);
        triangles.Fill(fan, clip[0], clip[1], clip[2], clip[3]);
        if (&shape == &shapes[1]) {
          int differ = 0;
          for (size_t i = 0; i < spans.px.size(); ++i) differ += spans.px[i] != triangles.px[i];
          EXPECT_LE(differ, 2) << "the tiny disc at alpha " << alpha;
        } else {
          ASSERT_EQ(spans.px, triangles.px) << "shape of " << n << " corners at alpha " << alpha;
        }
        for (uint32_t p : spans.px) painted += p != 0xFF204060u;
      }
  EXPECT_GT(painted, 20000);

  // The fallbacks, each beside a disc in the same call: the disc after them is still drawn.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Color red = Color::red(), blue = Color::blue();
  const std::vector<std::vector<Vertex>> odd = {
      {{{32, 2}, red}, {{40, 60}, red}, {{2, 22}, red}, {{62, 22}, red}, {{24, 60}, red}},  // a star
      {{{4, 4}, red}, {{60, 8}, blue}, {{50, 60}, red}, {{8, 50}, blue}},                    // gradient
      {{{4, 4}, red}, {{nan, 8}, red}, {{50, 60}, red}, {{8, 50}, red}},
  };
  std::vector<Vertex> blueDisc;
  for (Vector2 p : disc({50, 50}, 6, 10, false)) blueDisc.push_back({p, blue});
  for (const auto& shape : odd) {
    std::vector<Vertex> corners = shape, fan;
    corners.insert(corners.end(), blueDisc.begin(), blueDisc.end());
    AppendPolygonTriangles(shape, fan);
    AppendPolygonTriangles(blueDisc, fan);
    Canvas spans, triangles;
    const int counts[] = {static_cast<int>(shape.size()), static_cast<int>(blueDisc.size())};
    SoftwareRasterizer(spans.px.data(), kW, kW, kH, 0, 0, kW, kH)
        .FillConvex(corners.data(), static_cast<int>(corners.size()), counts, 2);
    triangles.Fill(fan);
    EXPECT_EQ(spans.px, triangles.px) << shape.size() << " corners";
    EXPECT_EQ(spans.At(50, 50), 0xFF0000FFu);
  }

  // Counts that run past the corners stop the batch there; nothing is read beyond it.
  Canvas c;
  const std::vector<Vertex> three = {{{5, 5}, red}, {{40, 5}, red}, {{5, 40}, red}};
  const int tooMany[] = {3, 5};
  SoftwareRasterizer(c.px.data(), kW, kW, kH, 0, 0, kW, kH).FillConvex(three.data(), 3, tooMany, 2);
  EXPECT_GT(c.Covered(), 500);
  const int negative[] = {-2, 3};
  Canvas none;
  SoftwareRasterizer(none.px.data(), kW, kW, kH, 0, 0, kW, kH).FillConvex(three.data(), 3, negative, 2);
  EXPECT_EQ(none.Covered(), 0);
}

// A soft disc filled row by row looks like its fan of alpha-ramped triangles: on a table of
// puffs (fog-sized and small, faint and opaque, over the canvas edges and inside a clip whose
// left edge shifts where each row's groups of four pixels start), no channel differs by more
// than the fan's own unevenness (its rim corners snap up to a pixel off the circle, which moves
// the ramp by up to alpha / radius) plus two steps, and on average by well under one. Discs
// that cannot be drawn (no size, no alpha, not finite) are skipped without stopping the batch.
TEST(SoftwareRasterizer, ASoftDiscPaintsWhatItsFanOfTrianglesPaints) {
  constexpr int w = 240, h = 160;
  constexpr uint32_t ground = 0xFF204060u;
  const SoftDisc discs[] = {
      {{121.6f, 80.2f}, 95.0f, Color(0.95f, 0.79f, 0.6f, 0.22f)},  // a fog puff
      {{30.3f, 140.8f}, 150.0f, Color(0.6f, 0.7f, 0.9f, 0.22f)},   // mostly off the canvas
      {{250.0f, -20.0f}, 90.0f, Color(0.9f, 0.9f, 0.9f, 0.5f)},    // centre off the canvas
      {{90.9f, 60.4f}, 60.5f, Color(1.0f, 0.3f, 0.1f, 1.0f)},
      {{40.2f, 34.7f}, 12.0f, Color(0.2f, 0.9f, 0.4f, 0.6f)},
      {{160.0f, 100.0f}, 4.5f, Color(0.2f, 0.9f, 0.4f, 1.0f)},
  };
  const int clips[][4] = {{0, 0, w, h}, {13, 7, 229, 151}};
  auto channel = [](uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
  for (const SoftDisc& disc : discs)
    for (const auto& clip : clips) {
      std::vector<uint32_t> rows(w * h, ground), fan(w * h, ground);
      std::vector<Vertex> triangles;
      Geometry::AppendSoftDisc(disc, 24, triangles);
      SoftwareRasterizer(fan.data(), w, w, h, clip[0], clip[1], clip[2], clip[3])
          .Fill(triangles.data(), static_cast<int>(triangles.size()));
      SoftwareRasterizer(rows.data(), w, w, h, clip[0], clip[1], clip[2], clip[3]).FillSoftDiscs(&disc, 1);
      int worst = 0, painted = 0;
      double total = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const uint32_t p = rows[y * w + x];
          painted += p != ground;
          if (x < clip[0] || y < clip[1] || x >= clip[2] || y >= clip[3]) {
            ASSERT_EQ(p, ground) << "outside the clip";
          }
          for (int shift : {0, 8, 16}) {
            const int d = std::abs(channel(p, shift) - channel(fan[y * w + x], shift));
            worst = std::max(worst, d), total += d;
          }
        }
      const std::string what = "disc of radius " + std::to_string(disc.radius) + " in clip from x " +
                               std::to_string(clip[0]);
      EXPECT_LE(worst, static_cast<int>(255.0f * disc.color.a / disc.radius) + 2) << what;
      EXPECT_LT(total / (w * h * 3), 0.25) << what;
      EXPECT_GT(painted, 40) << what;
    }

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SoftDisc odd[] = {
      {{32, 32}, 0.0f, Color::red()},
      {{32, 32}, -4.0f, Color::red()},
      {{32, 32}, 20.0f, Color::red().WithAlpha(0.0f)},
      {{nan, 32}, 20.0f, Color::red()},
      {{32, 32}, std::numeric_limits<float>::infinity(), Color::red()},
      {{32, 32}, 20.0f, Color::blue()},
  };
  Canvas c;
  SoftwareRasterizer(c.px.data(), kW, kW, kH, 0, 0, kW, kH).FillSoftDiscs(odd, 6);
  EXPECT_EQ(c.Channel(32, 32, 16), 0);
  EXPECT_GE(c.Channel(32, 32, 0), 240);
  EXPECT_EQ(c.Channel(32, 5, 0), 0);  // past the rim
}

// Text drawn from its coverage gives the pixels SDL's blit of the white text picture, tinted,
// gives: every coverage value, untinted (SDL's quick path) and tinted or translucent (its
// general one), over coloured and translucent pixels, clipped by the clip box and by the canvas.
TEST(SoftwareRasterizer, TextCoveragePaintsWhatSdlsBlitOfTheTintedTextPaints) {
  constexpr int kMaskW = 32, kMaskH = 8;  // every coverage value once
  std::vector<uint8_t> mask(kMaskW * kMaskH);
  for (int i = 0; i < kMaskW * kMaskH; ++i) mask[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, kMaskW, kMaskH, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int i = 0; i < kMaskW * kMaskH; ++i) static_cast<uint32_t*>(text->pixels)[i] = uint32_t(mask[i]) << 24 | 0xFFFFFFu;
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
  std::mt19937 rng(5);
  std::vector<uint32_t> ground(kW * kH);
  for (uint32_t& p : ground) p = static_cast<uint32_t>(rng());

  struct Case {
    Color tint;
    int x, y;
    SDL_Rect clip;
  };
  const SDL_Rect whole{0, 0, kW, kH};
  const Case cases[] = {
      {Color(1, 1, 1, 1), 3, 5, whole},
      {Color(1, 1, 1, 0.5f), 3, 5, whole},
      {Color(1, 0.78f, 0.16f, 1), 20, 30, whole},
      {Color(0.06f, 0.06f, 0.1f, 0.8f), 20, 30, whole},
      {Color(0, 0, 0, 1), -10, -3, whole},          // hangs off the top-left corner
      {Color(1, 1, 1, 1), 50, 60, whole},           // and off the bottom-right
      {Color(0.3f, 0.9f, 1, 0.7f), 8, 8, {12, 10, 9, 3}},  // inside a small clip box
  };
  for (const Case& k : cases) {
    std::vector<uint32_t> mine = ground;
    SoftwareRasterizer(mine.data(), kW, kW, kH, k.clip.x, k.clip.y, k.clip.x + k.clip.w, k.clip.y + k.clip.h)
        .BlendCoverage(mask.data(), kMaskW, kMaskH, kMaskW, k.x, k.y, k.tint);

    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    std::copy(ground.begin(), ground.end(), static_cast<uint32_t*>(sdl->pixels));
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
    SDL_SetSurfaceColorMod(text, byte(k.tint.r), byte(k.tint.g), byte(k.tint.b));
    SDL_SetSurfaceAlphaMod(text, byte(k.tint.a));
    SDL_SetClipRect(sdl, &k.clip);
    SDL_Rect at{k.x, k.y, kMaskW, kMaskH};
    SDL_BlitSurface(text, nullptr, sdl, &at);
    const std::vector<uint32_t> theirs(static_cast<uint32_t*>(sdl->pixels), static_cast<uint32_t*>(sdl->pixels) + kW * kH);
    SDL_FreeSurface(sdl);

    EXPECT_EQ(mine, theirs) << "tint " << k.tint.r << "," << k.tint.g << "," << k.tint.b << "," << k.tint.a
                            << " at " << k.x << "," << k.y;
    EXPECT_NE(mine, ground);
  }
  SDL_FreeSurface(text);
}

// Long translucent spans are blended several pixels at a time: each pixel must come out as it
// does when its column is filled alone, whatever the span's start and length, over any ground.
TEST(SoftwareRasterizer, AWideTranslucentSpanPaintsWhatEachOfItsColumnsPaintsAlone) {
  std::mt19937 rng(11);
  Canvas ground;
  for (uint32_t& p : ground.px) p = static_cast<uint32_t>(rng());
  for (float alpha : {0.02f, 0.5f, 0.93f})
    for (int start = 0; start < 5; ++start)
      for (int length : {1, 3, 4, 5, 8, 13, 37}) {
        const Color c(0.8f, 0.3f, 0.55f, alpha);
        const float x0 = static_cast<float>(start), x1 = x0 + static_cast<float>(length);
        Canvas wide = ground, columns = ground;
        wide.Fill(Quad({x0, 2}, {x1, 2}, {x1, 9}, {x0, 9}, c));  // a box: the rectangle path
        std::vector<Vertex> slope = {{{x0, 20}, c}, {{x1 + 20, 20}, c}, {{x0, 40}, c}};  // spans of every length
        wide.Fill(slope);
        std::vector<Vertex> disc;
        for (Vector2 p : Geometry::Circle({x0 + 20, 52}, 9, 16)) disc.push_back({p, c});
        const int n = static_cast<int>(disc.size());
        SoftwareRasterizer(wide.px.data(), kW, kW, kH, 0, 0, kW, kH).FillConvex(disc.data(), n, &n, 1);
        for (int x = 0; x < kW; ++x) {  // the same drawing, clipped to one column at a time
          SoftwareRasterizer one(columns.px.data(), kW, kW, kH, x, 0, x + 1, kH);
          const std::vector<Vertex> box = Quad({x0, 2}, {x1, 2}, {x1, 9}, {x0, 9}, c);
          one.Fill(box.data(), static_cast<int>(box.size()));
          one.Fill(slope.data(), static_cast<int>(slope.size()));
          one.FillConvex(disc.data(), n, &n, 1);
        }
        ASSERT_EQ(wide.px, columns.px) << "alpha " << alpha << " from " << start << ", " << length << " wide";
      }
}
