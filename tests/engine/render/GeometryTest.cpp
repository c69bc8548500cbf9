#include <gtest/gtest.h>

#include "engine/render/Geometry.h"

using namespace engine;

namespace {
float TrianglesArea(const std::vector<Vector2>& pts, const std::vector<int>& idx) {
  float a = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    a += std::fabs(Vector2::Cross(pts[idx[i + 1]] - pts[idx[i]], pts[idx[i + 2]] - pts[idx[i]])) * 0.5f;
  return a;
}
float Area(const std::vector<Vector2>& p) { return std::fabs(Geometry::SignedArea2(p)) * 0.5f; }
}  // namespace

TEST(GeometryTest, TriangulationCoversConcavePolygonsExactlyInEitherWinding) {
  std::vector<std::vector<Vector2>> cases = {
      {{0, 0}, {4, 0}, {4, 4}, {0, 4}},                                  // square
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},                          // notch
      {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}},  // "E"-like, two notches
      {{0, 3}, {0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}},                  // "L", clockwise
      {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},          // repeated points
  };
  for (const auto& poly : cases) {
    auto idx = Geometry::Triangulate(poly);
    EXPECT_EQ(idx.size() % 3, 0u);
    EXPECT_NEAR(TrianglesArea(poly, idx), Area(poly), 1e-4f);
  }
  EXPECT_TRUE(Geometry::Triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(GeometryTest, ClipAndSubtractSplitAPolygonWithoutLosingArea) {
  std::vector<Vector2> poly = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  std::vector<Vector2> clip = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};  // the diamond inside the square
  auto inside = Geometry::ClipToConvex(poly, clip);
  float outside = 0;
  for (auto& piece : Geometry::SubtractConvex(poly, clip)) outside += Area(piece);
  EXPECT_NEAR(Area(inside), 100 - 4 * 12.5f, 1e-3f);
  EXPECT_NEAR(Area(inside) + outside, 100, 1e-3f);
  EXPECT_TRUE(Geometry::ClipToConvex(poly, {{20, 20}, {30, 20}, {30, 30}}).empty());
}

TEST(GeometryTest, StrokeHasTheWidthOfTheLineAndFillsSharpTurns) {
  std::vector<Vertex> tris;
  Geometry::BuildStroke({{0, 0}, {10, 0}}, {1.0f}, {Color::white()}, false, tris);
  float area = 0;
  for (size_t i = 0; i < tris.size(); i += 3)
    area += std::fabs(Vector2::Cross(tris[i + 1].position - tris[i].position,
                                     tris[i + 2].position - tris[i].position)) /
            2;
  EXPECT_NEAR(area, 20.0f, 1e-3f);  // 10 long, 2 wide
  // A hairpin: the join stays within twice the half width of the point.
  tris.clear();
  Geometry::BuildStroke({{0, 0}, {10, 0}, {0, 0.5f}}, {1.0f}, {Color::white()}, false, tris);
  for (auto& v : tris) EXPECT_LT(v.position.x, 12.1f);
  // Per-point widths taper the line.
  tris.clear();
  Geometry::BuildStroke({{0, 0}, {10, 0}}, {2.0f, 0.5f}, {Color::white()}, false, tris);
  float maxY = 0, maxYEnd = 0;
  for (auto& v : tris)
    (v.position.x < 1 ? maxY : maxYEnd) = std::max(v.position.x < 1 ? maxY : maxYEnd, v.position.y);
  EXPECT_NEAR(maxY, 2.0f, 1e-4f);
  EXPECT_NEAR(maxYEnd, 0.5f, 1e-4f);
}

namespace {
// What a rasteriser that walks each triangle's bounding box pays, in units of area.
float BoxesArea(const std::vector<Vector2>& corners) {
  float total = 0;
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    Vector2 lo = Vector2::Min(corners[i], Vector2::Min(corners[i + 1], corners[i + 2]));
    Vector2 hi = Vector2::Max(corners[i], Vector2::Max(corners[i + 1], corners[i + 2]));
    total += (hi.x - lo.x) * (hi.y - lo.y);
  }
  return total;
}
}  // namespace

TEST(GeometryTest, LongStrokesBecomeCompactTriangles) {
  std::vector<Vector2> corners;
  // A long diagonal stroke keeps its area but is cut into pieces whose boxes stay small.
  std::vector<Vertex> tris;
  Geometry::BuildStroke({{0, 0}, {600, 600}}, {1.0f}, {Color::white()}, false, tris);
  float area = 0;
  corners.clear();
  for (size_t i = 0; i < tris.size(); i += 3) {
    area += std::fabs(Vector2::Cross(tris[i + 1].position - tris[i].position,
                                     tris[i + 2].position - tris[i].position)) /
            2;
    for (int k = 0; k < 3; ++k) corners.push_back(tris[i + k].position);
  }
  EXPECT_NEAR(area, 2.0f * 600.0f * std::sqrt(2.0f), 0.5f);
  EXPECT_LT(BoxesArea(corners), 40.0f * area);  // one box per triangle would be about 180x
}

// The hull keeps the outermost points once each, counter-clockwise, and drops inner, repeated
// and collinear ones; points that span no area give fewer than three.
TEST(GeometryTest, ConvexHullKeepsOnlyTheOutermostCorners) {
  struct Case {
    std::vector<Vector2> points;
    std::vector<Vector2> hull;
  };
  const Case cases[] = {
      {{{0, 0}, {4, 0}, {4, 3}, {0, 3}, {2, 1}, {4, 0}, {2, 0}, {0, 1.5f}}, {{0, 0}, {4, 0}, {4, 3}, {0, 3}}},
      {{{3, 3}, {0, 0}, {6, 0}, {3, 1}, {6, 0}}, {{0, 0}, {6, 0}, {3, 3}}},
      {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {3, 3}}},
      {{{5, 5}, {5, 5}}, {{5, 5}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Geometry::ConvexHull(c.points), c.hull) << c.points.size() << " points";
  // A rounded box snapped to whole pixels may turn inward at an arc; its hull is convex and
  // holds every snapped corner.
  std::vector<Vector2> snapped;
  for (Vector2 p : Geometry::RoundedRect({100.4f, 50.7f}, {333.3f, 43.1f}, 13, 8))
    snapped.push_back({std::trunc(p.x), std::trunc(p.y)});
  const std::vector<Vector2> hull = Geometry::ConvexHull(snapped);
  EXPECT_TRUE(Geometry::IsConvex(hull));
  for (Vector2 p : snapped)
    for (size_t i = 0; i < hull.size(); ++i)
      EXPECT_GE(Vector2::Cross(hull[(i + 1) % hull.size()] - hull[i], p - hull[i]), 0.0f);
}
