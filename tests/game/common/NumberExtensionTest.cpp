/*
 * Checks the number text, rounding, range and month-difference helpers, mostly with tables whose
 * rows pair an input with its exact result; one loop runs each table through a static helper. The
 * tests share no state.
 */
#include <gtest/gtest.h>

#include "game/common/DateTimeExtension.h"
#include "game/common/NumberExtension.h"

namespace game {
namespace {

TEST(NumberExtension, ZeroFillsToThreeDigits) {
  struct Case {
    int input;
    const char* text;
  } cases[] = {{0, "000"},  {7, "007"},  {9, "009"},   {10, "010"},
               {42, "042"}, {99, "099"}, {100, "100"}, {1234, "1234"}};
  for (const auto& c : cases) EXPECT_EQ(NumberExtension::Mordify000Number(c.input), c.text);
}

// Only the last two groups of three are split off, so 2147483647 keeps its billions in front as
// 2147.483.647. Groups after the first keep their zeros, and the negative number gets no dots.
TEST(NumberExtension, GroupsThousandsWithDots) {
  struct Case {
    int input;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1.000"},
               {12345, "12.345"},
               {999999, "999.999"},
               {1000000, "1.000.000"},
               {1000001, "1.000.001"},
               {1234567, "1.234.567"},
               {2147483647, "2147.483.647"},
               {-5000, "-5000"}};
  for (const auto& c : cases) EXPECT_EQ(NumberExtension::ToDotNumber(c.input), c.text);
}

// The halves 0.5 and 2.5 tell this from rounding up, which would give 1 and 3.
TEST(NumberExtension, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    float input;
    int rounded;
  } cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},   {3.5f, 4},  {-2.5f, -2},
               {-3.5f, -4}, {1.4999f, 1}, {-0.7f, -1}, {2.51f, 3}, {-0.2f, 0}};
  for (const auto& c : cases) EXPECT_EQ(NumberExtension::Round(c.input), c.rounded) << c.input;
}

TEST(NumberExtension, RangeIncludesBothEnds) {
  EXPECT_TRUE(NumberExtension::IsInRange(1, 1, 2));
  EXPECT_TRUE(NumberExtension::IsInRange(2, 1, 2));
  EXPECT_FALSE(NumberExtension::IsInRange(0.999f, 1, 2));
  EXPECT_FALSE(NumberExtension::IsInRange(2.001f, 1, 2));
}

// January 2023 against February 2022 gives 12 × 1 + (1 - 2) = 11, and a later right-hand month
// gives a negative count.
TEST(DateTimeExtension, MonthDifferenceIgnoresDays) {
  struct Case {
    DateTime l, r;
    int months;
  } cases[] = {{DateTime(2023, 1, 31), DateTime(2022, 2, 1), 11},
               {DateTime(2022, 3, 1), DateTime(2022, 2, 28), 1},
               {DateTime(2022, 2, 1), DateTime(2022, 2, 28), 0},
               {DateTime(2021, 12, 31), DateTime(2022, 2, 1), -2}};
  for (const auto& c : cases)
    EXPECT_EQ(DateTimeExtension::MonthDifference(c.l, c.r), c.months) << c.l.ToString();
}

}  // namespace
}  // namespace game
