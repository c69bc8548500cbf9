#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/scenarios/AiTourScenario.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game::testing {
namespace {

struct TourContext : engine::ScenarioContext {
  engine::Scene s{"Pick-up tour"};
  std::vector<engine::Json> lines;
  explicit TourContext(engine::Json options) { options_ = std::move(options); }
  engine::Scene& scene() override { return s; }
  void Emit(const engine::Json& line) override { lines.push_back(line); }
  void Step(int frames) override {
    for (int i = 0; i < frames; ++i) engine::Input::TickScene(s, 1.0f / 60.0f);
  }
};

// The tour visits every place a weapon or item appears on the arena, each named, and on an open
// arena a computer fighter gets to all of them.
TEST(PickUpTour, VisitsEveryWeaponAndItemPointOfTheArena) {
  FreshProfile profile{1};
  TourContext ctx(engine::Json{{"map", 1}});
  engine::Json result = PickUpTour(ctx);
  ASSERT_TRUE(result["ok"].get<bool>()) << result.dump();
  EXPECT_EQ(result["targetKind"], "pickups");
  std::set<std::string> points;
  for (const engine::Json& line : ctx.lines)
    if (line.contains("point")) {
      points.insert(line["point"].get<std::string>());
      EXPECT_TRUE(line["reached"].get<bool>()) << line.dump();
    }
  EXPECT_EQ(static_cast<int>(points.size()), result["targets"].get<int>());
  for (const char* expected : {"weapon 0", "weapon primary", "item 0"}) EXPECT_TRUE(points.count(expected)) << expected;
}

}  // namespace
}  // namespace game::testing
