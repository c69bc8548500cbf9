#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/ScenarioContext.h"
#include "game/scenarios/ItemCheck.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game::testing {
namespace {

// A scenario context over a test scene that keeps the lines.
struct ItemScenarioContext : engine::ScenarioContext {
  engine::Scene s{"Item check"};
  std::vector<engine::Json> lines;
  engine::Scene& scene() override { return s; }
  void Emit(const engine::Json& line) override { lines.push_back(line); }
  void Step(int frames) override {
    for (int i = 0; i < frames; ++i) engine::Input::TickScene(s, 1.0f / 60.0f);
  }
};

// The round other checks run without a level: every kind is taken once and does its work.
TEST(ItemCheck, OnAPlainFloorEveryItemIsTakenAndWorks) {
  FreshProfile profile{1};
  ItemScenarioContext ctx;
  engine::Json result = ItemCheck::InASandbox(ctx, {});
  ASSERT_TRUE(result.contains("items")) << result.dump();
  EXPECT_EQ(result["items"].size(), 5u);
  for (const engine::Json& item : result["items"]) EXPECT_TRUE(item["works"].get<bool>()) << item.dump();
  EXPECT_TRUE(result["ok"].get<bool>());
}

}  // namespace
}  // namespace game::testing
