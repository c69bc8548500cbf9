/*
 * Pins the rules of ground paths with small outlines worked out by hand. Resample turns an outline
 * into a list of spaced points; the queries then work on such a list by index, finding the point
 * nearest to a position and choosing which way round to walk. The query tests pass in literal
 * lists, so they do not depend on resampling.
 */
#include <gtest/gtest.h>

#include "game/arena/GroundPath.h"

using engine::Vector2;
namespace GP = game::GroundPath;

namespace {
std::vector<Vector2> Line(int count, float spacing = 10.0f) {
  std::vector<Vector2> p;
  for (int i = 0; i < count; ++i) p.push_back({i * spacing, 0.0f});
  return p;
}
}  // namespace

TEST(GroundPathResample, SquareOutlineGivesSixPointsAndLength80) {
  std::vector<Vector2> square = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
  auto path = GP::Resample(square);
  // The edge from (0,0) to (30,0) is cut at 10 only: a cut at 20 would leave 10, which counts as
  // too close. The start point is not kept and the outline is not closed, so the length is 20 + 10
  // + 20 + 10 + 20 = 80.
  std::vector<Vector2> expected = {{10, 0}, {30, 0}, {30, 10}, {30, 30}, {20, 30}, {0, 30}};
  ASSERT_EQ(path.size(), expected.size());
  for (size_t i = 0; i < path.size(); ++i) {
    EXPECT_NEAR(path[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(path[i].y, expected[i].y, 1e-4f) << i;
  }
  EXPECT_NEAR(GP::TotalLength(path), 80.0f, 1e-4f);
}

TEST(GroundPathResample, PointsWithin10OfTheLastKeptPointAreDropped) {
  // (5,0) and (9,0) are within 10 of the anchor (0,0); (15,0) is kept; (22,0) is within 10 of it.
  auto path = GP::Resample({{0, 0}, {5, 0}, {9, 0}, {15, 0}, {22, 0}, {33, 0}});
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path[0], Vector2(15, 0));
  EXPECT_EQ(path[1], Vector2(33, 0));
  // Exactly 10 away counts as too close.
  EXPECT_TRUE(GP::Resample({{0, 0}, {10, 0}}).empty());
}

TEST(GroundPathResample, DegenerateOutlinesGiveAnEmptyPath) {
  EXPECT_TRUE(GP::Resample({}).empty());
  EXPECT_TRUE(GP::Resample({{3, 4}}).empty());
  // (4,3) and (-6,2) lie just over 10 apart, yet nothing is kept: distance is measured from the
  // anchor (0,0), not from the previous point.
  EXPECT_TRUE(GP::Resample({{0, 0}, {4, 3}, {-6, 2}, {0, 9}}).empty());
}

TEST(GroundPathResample, LongEdgesAreCutIntoStepsOf10To20) {
  auto path = GP::Resample({{0, 0}, {0, 0}, {55, 0}});
  // 10, 20, 30, 40 then the end at 55 (15 past the last step).
  ASSERT_EQ(path.size(), 5u);
  EXPECT_NEAR(path[3].x, 40.0f, 1e-4f);
  EXPECT_EQ(path[4], Vector2(55, 0));
  for (size_t i = 1; i < path.size(); ++i) {
    float d = Vector2::Distance(path[i - 1], path[i]);
    EXPECT_GT(d, 9.99f);
    EXPECT_LE(d, 20.0f);
  }
}

TEST(GroundPathQueries, NearestKeepsTheLowestIndexOnTies) {
  std::vector<Vector2> path = {{0, 0}, {10, 0}, {10, 0}, {20, 0}};
  EXPECT_EQ(GP::Nearest(path, {11, 1}), 1);
  EXPECT_EQ(GP::Nearest(path, {5, 0}), 0);
  EXPECT_EQ(GP::Nearest({}, {5, 0}), -1);
}

TEST(GroundPathQueries, DistanceLeftWaveCountsTheStretchOrTheRest) {
  auto path = Line(11);  // x = 0..100, total 100
  float total = GP::TotalLength(path);
  // From 0 to 10, S counts 9 segments, 90, which leaves 100 - 90 = 10. From 4 to 5 it counts none,
  // so all 100 are left.
  struct Case {
    int from, to;
    float expected;
  };
  // S(a, b) sums segments a .. b-2, so the stretch between 2 and 8 measures 50.
  for (Case c :
       {Case{8, 2, 50.0f}, Case{2, 8, 50.0f}, Case{0, 10, 10.0f}, Case{3, 3, 100.0f}, Case{4, 5, 100.0f}})
    EXPECT_NEAR(GP::DistanceLeftWave(path, total, c.from, c.to), c.expected, 1e-4f) << c.from << "->" << c.to;
}

TEST(GroundPathQueries, PositionToMoveCases) {
  auto line = Line(11);
  float total = GP::TotalLength(line);
  struct Case {
    const char* what;
    Vector2 standing, target, expected;
  };
  // From index 0 to 8 the stretch counts 70 and the rest 30, so the way back wins and wraps to
  // index 9, (90,0). From index 10 to 2 it is again 70 against 30, and the way on wraps to index
  // 1.
  const Case cases[] = {
      {"same point returns the target", {20, 1}, {21, 3}, {21, 3}},
      {"neighbouring points return the target", {20, 1}, {31, 2}, {31, 2}},
      {"tie between both ways steps back", {20, 0}, {80, 0}, {10, 0}},
      {"the shorter way forward", {80, 0}, {20, 0}, {70, 0}},
      {"step back from index 0 wraps to n-2", {0, 0}, {80, 0}, {90, 0}},
      {"step on from the last index wraps to 1", {100, 0}, {20, 0}, {10, 0}},
  };
  for (const Case& c : cases) {
    Vector2 got = GP::PositionToMove(line, total, c.standing, c.target);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.what;
  }
}

TEST(GroundPathQueries, PositionToMoveStaysPutWhenTheChosenPointIsWithinOneUnit) {
  // Index 0 steps back to n-2 = 3, which lies half a unit from the standing position.
  std::vector<Vector2> path = {{0, 0}, {50, 0}, {100, 0}, {0.5f, 0}, {-50, 0}};
  // The stretch from index 0 to 4 counts 50 + 50 + 99.5 = 199.5 of a total of 250, so stepping
  // back, at 50.5, is shorter. The point picked is still reported through chosen, although the
  // answer is the standing position.
  float total = GP::TotalLength(path);
  Vector2 chosen;
  Vector2 got = GP::PositionToMove(path, total, {0, 0}, {-50, 0}, &chosen);
  EXPECT_EQ(got, Vector2(0, 0));
  EXPECT_EQ(chosen, Vector2(0.5f, 0));
}

TEST(GroundPathQueries, NearestWithDirectionWrapsAtBothEnds) {
  auto path = Line(5);
  // Index 0 wraps to the very last point here, unlike PositionToMove, which wraps to the last but
  // one.
  EXPECT_EQ(GP::NearestWithDirection(path, {0, 0}, -1), Vector2(40, 0));
  EXPECT_EQ(GP::NearestWithDirection(path, {40, 0}, 1), Vector2(0, 0));
  EXPECT_EQ(GP::NearestWithDirection(path, {21, 0}, 1), Vector2(30, 0));
  EXPECT_EQ(GP::NearestWithDirection(path, {21, 0}, -1), Vector2(10, 0));
}

TEST(GroundPathQueries, BoxPathOfFourOriginsAnswersTheTargetItself) {
  std::vector<Vector2> box(4, Vector2{});
  // Among equal points the lowest index wins, so standing and target share index 0 and the target
  // comes back unchanged, even with a total of 0.
  EXPECT_EQ(GP::Nearest(box, {50, 50}), 0);
  EXPECT_EQ(GP::PositionToMove(box, 0.0f, {-30, 5}, {70, 8}), Vector2(70, 8));
  EXPECT_EQ(GP::NearestWithDirection(box, {9, 9}, 1), Vector2(0, 0));
}
