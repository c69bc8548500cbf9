#include <gtest/gtest.h>

#include <vector>

#include "game/match/MapStylePick.h"

namespace game {
namespace {

TEST(MapStylePick, DrawsAreBoundedAndFallBackToTheFirstStyle) {
  struct Case {
    int count;
    std::vector<int> draws;
    int index;
    int drawsUsed;
  };
  const Case cases[] = {
      {5, {3}, 3, 1},                             // a valid first draw
      {2, {4, -1, 1}, 1, 3},                      // redrawn until valid
      {2, std::vector<int>(20, 7), 0, MapStylePick::kDrawLimit},  // never valid: style 0
      {0, {0}, -1, 0},                            // no styles at all: none, and no draw
  };
  for (const Case& c : cases) {
    size_t next = 0;
    const int index = MapStylePick::DrawIndex(c.count, [&] { return c.draws[next++ % c.draws.size()]; });
    EXPECT_EQ(index, c.index) << c.count;
    EXPECT_EQ(static_cast<int>(next), c.drawsUsed) << c.count;
  }
}

}  // namespace
}  // namespace game
