/*
 * Checks GameController's static rules without building a scene: the point target per level,
 * health and speed, play event names and the choice of map. Each rule is a plain function of its
 * arguments, so the tests pass in curves, draw functions and a map lookup and compare the results
 * with worked values. The map tests count how often their draw functions run, which shows the
 * retries as well as the id that comes out.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "game/match/GameController.h"

namespace game {
namespace {

// A curve that is 0 at the start and rises to 1 at level 200.
engine::AnimationCurve Rising() { return engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}}); }

TEST(GameControllerRules, TargetPointFollowsTheCurveUpToLevelTwoHundred) {
  engine::AnimationCurve curve = Rising();
  // The curve is read at level / 200, so level 1 reads it at 0.005. The result is scaled by 1000
  // and raised by 150. Level 200 gives 1 * 1000 + 150 = 1150, and level 250 is held at that same
  // value.
  EXPECT_FLOAT_EQ(GameController::TargetPointFor(1, curve), curve.Evaluate(0.005f) * 1000 + 150);
  EXPECT_NEAR(GameController::TargetPointFor(1, curve), 150.0f, 0.1f);
  EXPECT_FLOAT_EQ(GameController::TargetPointFor(200, curve), 1150.0f);
  EXPECT_FLOAT_EQ(GameController::TargetPointFor(250, curve), GameController::TargetPointFor(200, curve));
  // With the curve at 0 on level 1, a kill alone (100) misses the target and a kill plus an
  // assist (160) reaches it.
  engine::AnimationCurve flat({{0, 0, 0, 0}, {1, 0, 0, 0}});
  float target = GameController::TargetPointFor(1, flat);
  EXPECT_LT(GameController::POINT_KILL, target);
  EXPECT_GE(GameController::POINT_KILL + GameController::POINT_ASSIST, target);
  // A template without the curve rises along the straight line.
  EXPECT_FLOAT_EQ(GameController::TargetPointFor(100, engine::AnimationCurve()), 650.0f);
}

TEST(GameControllerRules, HealthAndSpeedScaleWithTheLevel) {
  // The two enemy figures fit 100 plus 2 per level: 102 at level 1 and 120 at level 10.
  EXPECT_FLOAT_EQ(GameController::EnemyBaseHealth(10), 120.0f);
  EXPECT_FLOAT_EQ(GameController::PlayerBaseHealth(10), 320.0f);
  EXPECT_FLOAT_EQ(GameController::EnemySpeedLimit(10), 160.0f);
  EXPECT_FLOAT_EQ(GameController::EnemyBaseHealth(1), 102.0f);
}

TEST(GameControllerRules, PlayEventNamesUseTheLevelTensWithThreeDigits) {
  // The level is divided by 10 with the remainder dropped, so 125 and 129 share play_012. Three
  // digits is a minimum width, not a limit: 12345 gives 1234 with all its digits.
  for (auto [level, name] : {std::pair{1, "play_000"},
                             {9, "play_000"},
                             {10, "play_001"},
                             {125, "play_012"},
                             {129, "play_012"},
                             {999, "play_099"},
                             {1000, "play_100"},
                             {12345, "play_1234"}})
    EXPECT_EQ(GameController::PlayEventName(level), name) << level;
}

TEST(GameControllerRules, MapDrawUsesTheEasyPoolBelowLevelTen) {
  int easy = 0, all = 0;
  auto known = [](int id) { return id >= 0; };
  // Each draw counts itself and returns a fixed id, so 4 means the easy pool and 7 the full one.
  // The counters also show that the other pool is never touched; level 10 is the first to use the
  // full pool.
  EXPECT_EQ(GameController::ChooseMapId(
                9, [&] { return ++easy, 4; }, [&] { return ++all, 7; }, known),
            4);
  EXPECT_EQ(easy, 1);
  EXPECT_EQ(all, 0);
  EXPECT_EQ(GameController::ChooseMapId(
                10, [&] { return ++easy, 4; }, [&] { return ++all, 7; }, known),
            7);
  EXPECT_EQ(all, 1);
}

TEST(GameControllerRules, UnknownMapsAreDrawnAgainAndTenMissesFallBackToMapZero) {
  std::vector<int> deck = {42, 43, 5};
  size_t next = 0;
  auto known = [](int id) { return id >= 0 && id < 10; };
  // 42 and 43 are refused by the lookup and 5 is accepted, so exactly three cards are used.
  EXPECT_EQ(GameController::ChooseMapId(
                20, [] { return 0; }, [&] { return deck[next++]; }, known),
            5);
  EXPECT_EQ(next, 3u);

  int draws = 0;
  engine::Log::Capture log;
  // No draw can succeed here, so only the limit of ten ends the loop. Map 0 is then returned
  // without a further draw, and the log names it.
  EXPECT_EQ(GameController::ChooseMapId(
                20, [] { return 0; }, [&] { return ++draws, 99; }, known),
            0);
  EXPECT_EQ(draws, 10);
  EXPECT_TRUE(log.Contains("map 0"));
}

}  // namespace
}  // namespace game
