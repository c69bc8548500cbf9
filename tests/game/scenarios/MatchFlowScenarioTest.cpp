/*
 * Runs the registered "match-flow" scenario from start to end and checks the JSON summary it
 * returns. RunMatchFlow registers the scenarios, gives the chosen one a context with its own scene
 * and options, and hands back the summary; the player's profile must be prepared before that call.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/scenarios/MatchScenes.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game::testing {
namespace {

// The scenario on a scene of its own, stepped like the frame loop, its lines kept.
class MatchFlowContext : public engine::ScenarioContext {
 public:
  // The options go into the base class's field, where the scenario can read them.
  explicit MatchFlowContext(engine::Json options) { options_ = std::move(options); }
  engine::Scene& scene() override { return scene_; }
  void Step(int frames) override {
    for (int i = 0; i < frames; ++i) engine::Input::TickScene(scene_, 1.0f / 60.0f);
  }
  void Emit(const engine::Json& line) override { lines.push_back(line); }
  std::vector<engine::Json> lines;

 private:
  engine::Scene scene_{"Menu"};
};

engine::Json RunMatchFlow(engine::Json options) {
  // Registration has to come before the lookup, whose result is dereferenced without a check.
  RegisterMatchScenes();
  MatchFlowContext ctx(std::move(options));
  return (*engine::Registry::FindScenario("match-flow"))(ctx);
}

TEST(MatchFlowScenario, WinsALevelAndReportsPhasesPointsAndStatistics) {
  FreshProfile profile(1);
  engine::Json s = RunMatchFlow(engine::Json::object());
  ASSERT_TRUE(s["ok"].get<bool>()) << s.dump();
  EXPECT_TRUE(s["win"].get<bool>());
  // A win moves the profile from level 1 to 2; the losing runs below stay on level 3.
  EXPECT_EQ(s["levelAfter"], 2);
  EXPECT_FLOAT_EQ(s["points"].get<float>(), 160.0f);
  ASSERT_GE(s["phases"].size(), 7u);
  EXPECT_EQ(s["phases"].back()["phase"], "end_screen");
  EXPECT_EQ(s["reports"][1]["type"], "Kill");
  EXPECT_EQ(s["reports"][1]["value"], 1);
}

TEST(MatchFlowScenario, LosesAfterARevivalOrADeclinedOffer) {
  for (bool decline : {false, true}) {
    FreshProfile profile(3);
    engine::Json s = RunMatchFlow({{"lose", true}, {"decline", decline}});
    ASSERT_TRUE(s["ok"].get<bool>()) << s.dump();
    EXPECT_FALSE(s["win"].get<bool>());
    EXPECT_EQ(s["levelAfter"], 3);
    // A revival is recognised by its analytics event, which must be missing when the offer was
    // declined.
    bool revived = std::find(s["analytics"].begin(), s["analytics"].end(), "revival") != s["analytics"].end();
    EXPECT_EQ(revived, !decline);
  }
}

}  // namespace
}  // namespace game::testing
