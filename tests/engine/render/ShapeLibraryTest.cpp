#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Geometry.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/SoftwareRasterizer.h"

using namespace engine;

TEST(ShapeLibraryTest, IconsAndGamePiecesAreBuiltInAndFitTheirBox) {
  for (const char* name :
       {"coin", "gem", "arrow", "heart", "lightning", "snowflake", "shield", "ammo", "circle", "capsule",
        "roundedBox", "blade", "bullet", "rocket", "grenade", "crate", "leg"}) {
    const Shape* s = ShapeLibrary::Find(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_FALSE(s->parts.empty()) << name;
    Bounds2D b = s->bounds();
    EXPECT_GE(b.min.x, -0.56f) << name;
    EXPECT_LE(b.max.x, 0.56f) << name;
    EXPECT_GE(b.min.y, -0.56f) << name;
    EXPECT_LE(b.max.y, 0.56f) << name;
    for (const auto& p : s->parts) EXPECT_EQ(p.triangles.size() % 3, 0u) << name;
  }
}

TEST(ShapeLibraryTest, UnknownNamesFallBackToASquareAndLogOnce) {
  Log::Capture cap;
  EXPECT_EQ(ShapeLibrary::Find("no-such-shape"), nullptr);
  const Shape& s = ShapeLibrary::Get("no-such-shape");
  EXPECT_EQ(s.name, "square");
  ShapeLibrary::Get("no-such-shape");
  int lines = 0;
  for (auto& l : cap.lines()) lines += l.find("no-such-shape") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(ShapeLibraryTest, ReRegisteringANameUpdatesTheSameShape) {
  Shape a("test-reregister");
  a.AddPolygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
  ShapeLibrary::Register(a);
  const Shape* before = ShapeLibrary::Find("test-reregister");
  Shape b("test-reregister");
  b.AddPolygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
  ShapeLibrary::Register(b);
  EXPECT_EQ(ShapeLibrary::Find("test-reregister"), before);
  EXPECT_EQ(before->parts[0].vertices.size(), 4u);
}

TEST(ShapeLibraryTest, ShapesFromJsonLoadOrReportTheBadField) {
  std::string err;
  ASSERT_TRUE(ShapeLibrary::LoadJson(
      Json::parse(
          R"({"test-kite": {"parts": [{"points": [[0,0.5],[0.3,0],[0,-0.5],[-0.3,0]], "tint": "#FF8800"}]}})"),
      err))
      << err;
  ASSERT_NE(ShapeLibrary::Find("test-kite"), nullptr);
  EXPECT_NEAR(ShapeLibrary::Find("test-kite")->parts[0].tint.g, 0x88 / 255.0f, 1e-3f);
  struct Bad {
    const char* json;
    const char* mentions;
  };
  for (Bad bad :
       {Bad{R"({"test-bad1": {"parts": []}})", "parts"},
        Bad{R"({"test-bad2": {"parts": [{"points": [[0,0],[1,1]]}]}})", "three points"},
        Bad{R"({"test-bad3": {"parts": [{"points": [[0,0],[1,"x"],[1,1]]}]}})", "[x, y]"},
        Bad{R"({"test-bad4": {"parts": [{"points": [[0,0],[1,0],[1,1]], "tint": "#GG0000"}]}})", "tint"},
        Bad{R"({"test-bad5": {"parts": [{"points": [[0,0],[1,0],[1,1]], "outline": "yes"}]}})",
            "test-bad5"}}) {
    err.clear();
    EXPECT_FALSE(ShapeLibrary::LoadJson(Json::parse(bad.json), err)) << bad.json;
    EXPECT_NE(err.find(bad.mentions), std::string::npos) << err;
  }
  EXPECT_EQ(ShapeLibrary::Find("test-bad5"), nullptr);
}

TEST(ShapeLibraryTest, SlicedShapesKeepRoundCornersAtAnyProportion) {
  const Shape& cap = ShapeLibrary::Get("capsule");
  Shape wide = cap.Sliced({40, 4});
  // Drawn 40 x 4, every outline point lies within the capsule of radius 2: check the distance
  // from the centre segment.
  for (Vector2 v : wide.parts[0].vertices) {
    Vector2 p{v.x * 40, v.y * 4};
    float x = std::clamp(p.x, -18.0f, 18.0f);
    EXPECT_NEAR(Vector2::Distance(p, {x, 0}), 2.0f, 0.02f);
  }
}

// Every library shape drawn as pieces (convex parts and their grown outlines and glows as whole
// polygons) paints its parts in the order and colours its triangles do: upright, small and turned
// (the simplified copy, mirrored), and large and partly off the canvas; filled and outlined,
// glowing, translucent, and as a rim's silhouette without its fill. The two differ only where
// snapping the corners to whole pixels bent a round outline in by a pixel: the polygon keeps to
// the notch, its triangles fill it. That is a few pixels per picture along its edges.
TEST(ShapeLibraryTest, ShapesDrawnAsPiecesPaintWhatTheirTrianglesPaint) {
  constexpr int w = 256, h = 192;
  constexpr uint32_t ground = 0xFF203040u;
  auto turned = [](Vector2 centre, Vector2 size, float degrees, bool mirrored) {
    const float a = degrees * Deg2Rad, c = std::cos(a), s = std::sin(a);
    const float flip = mirrored ? -1.0f : 1.0f;
    return Affine2{centre, Vector2{c, -s} * (size.x * flip), Vector2{-s, -c} * size.y};
  };
  const Affine2 maps[] = {
      turned({128.4f, 96.7f}, {90, 90}, 0, false),
      turned({60.2f, 50.9f}, {37, 30}, 33, true),
      turned({230.5f, 20.3f}, {300, 120}, 12, false),
  };
  std::vector<ShapeStyle> styles(4);
  styles[0].color = Color(0.9f, 0.6f, 0.3f, 1.0f), styles[0].outlineWidth = 2.5f;
  styles[1].color = Color(0.3f, 0.8f, 0.9f, 1.0f), styles[1].outlineWidth = 1.5f, styles[1].glowWidth = 6.0f;
  styles[2].color = Color(0.8f, 0.8f, 0.2f, 0.6f), styles[2].outlineWidth = 3.0f;
  styles[3].color = styles[3].outlineColor = Color(1, 1, 1, 0.7f), styles[3].outlineWidth = 4.0f;
  styles[3].fill = false;
  auto draw = [&](const std::vector<Vertex>& v, const std::vector<int>* counts) {
    std::vector<uint32_t> px(w * h, ground);
    SoftwareRasterizer r(px.data(), w, w, h, 0, 0, w, h);
    if (counts)
      r.FillPieces(v.data(), static_cast<int>(v.size()), counts->data(), static_cast<int>(counts->size()));
    else
      r.Fill(v.data(), static_cast<int>(v.size()));
    return px;
  };
  int polygons = 0, notched = 0, painted = 0;
  for (const std::string& name : ShapeLibrary::Names()) {
    const Shape& shape = ShapeLibrary::Get(name);
    for (const Affine2& map : maps)
      for (const ShapeStyle& style : styles) {
        const Shape& drawn = shape.ForScreenSize(std::max(map.axisX.magnitude(), map.axisY.magnitude()));
        std::vector<Vertex> triangles, pieces;
        std::vector<int> counts;
        drawn.AppendTriangles(map, style, triangles);
        drawn.AppendPieces(map, style, pieces, counts);
        for (int n : counts) polygons += n > 0;
        const std::vector<uint32_t> byPieces = draw(pieces, &counts), byTriangles = draw(triangles, nullptr);
        const std::string what = name + " at " + std::to_string(map.axisX.magnitude()) + " px, outline " +
                                 std::to_string(style.outlineWidth) + ", glow " + std::to_string(style.glowWidth);
        int differ = 0, here = 0;
        for (size_t i = 0; i < byPieces.size(); ++i) {
          differ += byPieces[i] != byTriangles[i];
          here += byTriangles[i] != ground;
        }
        EXPECT_LE(differ, 4 + here / 100) << what;
        notched += differ, painted += here;
      }
  }
  EXPECT_GT(polygons, 100);  // the convex parts did go as polygons
  EXPECT_LT(notched, painted / 5000) << "of " << painted;
}

// A capsule's arcs meet in corners a hair apart; its grown outline must still be convex (no
// corner shooting off sideways), at any length and turn, so it fills as one polygon.
TEST(ShapeLibraryTest, ACapsulesGrownOutlineStaysConvex) {
  for (Vector2 size : {Vector2{120, 30}, Vector2{30, 200}, Vector2{44, 40}})
    for (float degrees : {0.0f, 17.0f, 90.0f, 213.0f}) {
      const Shape capsule = ShapeLibrary::Get("capsule").Sliced(size);
      const float a = degrees * Deg2Rad;
      const Affine2 map{{300.3f, 200.7f}, Vector2{std::cos(a), -std::sin(a)} * size.x,
                        Vector2{-std::sin(a), -std::cos(a)} * size.y};
      ShapeStyle style;
      style.outlineWidth = 3.0f;
      std::vector<Vertex> pieces;
      std::vector<int> counts;
      capsule.AppendPieces(map, style, pieces, counts);
      ASSERT_FALSE(counts.empty());
      ASSERT_GT(counts[0], 4);  // the outline, as one polygon
      std::vector<Vector2> outline;
      for (int i = 0; i < counts[0]; ++i) outline.push_back(pieces[static_cast<size_t>(i)].position);
      EXPECT_TRUE(Geometry::IsConvex(outline)) << size.x << "x" << size.y << " turned " << degrees;
    }
}
