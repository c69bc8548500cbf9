#include <vector>

#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/InputController.h"
#include "game/scenarios/FighterScenes.h"
#include "game/scenarios/FighterSlope.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;

namespace {
// A scenario context over the fixture's scene, stepping the same frame loop as the runtime.
struct FighterScenarioContext : engine::ScenarioContext {
  engine::Scene& s;
  std::vector<engine::Json> lines;
  explicit FighterScenarioContext(engine::Scene& scene, engine::Json options = engine::Json::object())
      : s(scene) {
    options_ = std::move(options);
  }
  engine::Scene& scene() override { return s; }
  void Emit(const engine::Json& line) override { lines.push_back(line); }
  void Step(int frames) override {
    for (int i = 0; i < frames; ++i) engine::Input::TickScene(s, 1.0f / 60.0f);
  }
};
}  // namespace

TEST_F(FighterTest, ScenariosAreRegisteredAndReportTheirSummary) {
  RegisterFighterScenes();
  for (const char* name :
       {"fighter-stand", "fighter-walk", "fighter-jump", "fighter-web", "fighter-platform"})
    EXPECT_NE(engine::Registry::FindScenario(name), nullptr) << name;
  ASSERT_NE(engine::Registry::FindScene("sandbox"), nullptr);
  FighterScenarioContext ctx(scene, {{"seconds", 2}});
  engine::Json summary = (*engine::Registry::FindScenario("fighter-stand"))(ctx);
  EXPECT_FLOAT_EQ(summary["seconds"].get<float>(), 2.0f);
  EXPECT_TRUE(summary["ok"].get<bool>()) << summary.dump();
  EXPECT_EQ(ctx.lines.size(), 2u);  // one line a second
  EXPECT_NE(scene.Find("Main Camera"), nullptr);
}

TEST_F(FighterTest, SandboxPutsAKeyboardDrivenFighterOnThePlayground) {
  RegisterFighterScenes();
  (*engine::Registry::FindScene("sandbox"))(scene, engine::Json::object());
  InputController* input = InputController::instance();
  ASSERT_NE(input, nullptr);
  SpiderController* player = input->spider();
  ASSERT_NE(player, nullptr);
  Seconds(1.0f);
  const float x0 = player->GetPosition().x;
  engine::Input::PressKey(engine::Key::Left);
  Seconds(1.0f);
  engine::Input::ReleaseKey(engine::Key::Left);
  EXPECT_LT(player->GetPosition().x, x0 - 20.0f);
  EXPECT_TRUE(player->IsGrounded());
}

// Left alone on a slope of up to 30 degrees, a fighter stays where it stopped (it used to creep
// down about two units a second), its body keeps its tilt and its arms hang quiet (they used to
// flail back and forth several times a second at up to 2,000 deg/s).
TEST_F(FighterTest, AFighterAtRestHoldsItsPlaceAndKeepsStillOnSlopesUpTo30Degrees) {
  FighterSlope::Options o;
  o.slopes = {0.0f, 15.0f, 30.0f};
  o.seconds = 3.0f;
  engine::Json summary = FighterSlope::Run(scene, [this](int n) { Frames(n); }, o, {});
  for (const engine::Json& s : summary["slopes"]) {
    EXPECT_LT(s["slide"].get<float>(), 1.0f) << s.dump();
    EXPECT_LT(s["wander"].get<float>(), 4.0f) << s.dump();
    EXPECT_LT(s["armSpeed"].get<float>(), 200.0f) << s.dump();
    EXPECT_LE(s["armReversals"].get<float>(), 1.0f) << s.dump();
  }
  EXPECT_TRUE(summary["ok"].get<bool>()) << summary.dump();
  EXPECT_TRUE(summary["still"].get<bool>()) << summary.dump();
}
