#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ShapeLibrary.h"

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
