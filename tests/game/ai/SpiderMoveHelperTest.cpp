// The movement planner on real physics: the hold band of MoveToTarget, walking along a ground,
// the climb shot, jumps across to another platform, the web gate and the web's time limit.
#include "engine/core/Time.h"
#include "game/fighter/WebMaker.h"
#include "tests/game/ai/AiTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

struct MoveHelperTest : AiTest {
  SpiderController* OnFloor(Vector2 feet = {0, 0}) {
    Floor();
    SpiderController* s = Computer(feet, 10, false);
    Seconds(1.5f);
    return s;
  }
};

TEST_F(MoveHelperTest, MoveToTargetHoldsInsideTheBandAndBacksOffWhenTooClose) {
  SpiderController* s = OnFloor();
  SpiderMoveHelper* move = Planner(s);
  struct Case {
    float distance;  // to the target, asked to hold at 50
    bool moves;
    bool backsOff;
  };
  for (Case c : {Case{50, false, false}, Case{55, false, false}, Case{45.5f, false, false},
                 Case{44, true, true}, Case{56, true, false}}) {
    const Vector2 me = s->GetPosition();
    const Vector2 target = me + Vector2{c.distance, 0};
    move->MoveToTarget(target, 50.0f);
    EXPECT_EQ(move->moveQueue, c.moves) << c.distance;
    if (c.backsOff) {
      EXPECT_NEAR(move->TargetMovePosition.x, me.x - 10.0f, 0.01f) << c.distance;
    } else if (c.moves) {
      EXPECT_NEAR(Vector2::Distance(move->TargetMovePosition, target), 0.0f, 0.01f) << c.distance;
    }
  }
}

TEST_F(MoveHelperTest, WalksToATargetOnItsGroundAndStandsWithinFiveUnits) {
  SpiderController* s = OnFloor();
  SpiderMoveHelper* move = Planner(s);
  // Closer than 5 units between the ground points: no input at all.
  move->SetMoveTarget(true, s->GetPosition() + Vector2{4, 0});
  Frames(2);
  EXPECT_FALSE(s->IsMoving());
  move->SetMoveTarget(true, s->GetPosition() + Vector2{-80, 0});
  Frames(2);
  EXPECT_LT(s->GetMoveDirection().x, -0.5f);
  Seconds(4.0f);
  EXPECT_LT(std::abs(s->GetPosition().x - (-80.0f)), 12.0f);
  EXPECT_TRUE(s->IsGrounded());
}

TEST_F(MoveHelperTest, ATargetStraightAboveGetsAWebShotOncePerCooldown) {
  SpiderController* s = OnFloor();
  SpiderMoveHelper* move = Planner(s);
  ASSERT_GT(s->webMaker->sinceWebMaker, 1.0f);  // no web out since the fighter landed
  move->SetMoveTarget(true, s->GetPosition() + Vector2{0, 90});
  Frames(1);
  EXPECT_EQ(move->websStarted(), 1);
  EXPECT_EQ(move->jumpsStarted(), 0);
  // The gate: no second web shot before the cooldown has passed.
  move->WebMaker(Vector2::up());
  EXPECT_EQ(move->websStarted(), 1);
}

TEST_F(MoveHelperTest, ATargetOnAnotherPlatformMakesItJumpAndThenWebThere) {
  Floor();
  Platform({160, 40}, {80, 10});
  SpiderController* s = Computer({0, 0}, 10, false);
  Seconds(1.5f);
  SpiderMoveHelper* move = Planner(s);
  move->SetMoveTarget(true, {160, 52});  // on top of the platform, far off the up direction
  Frames(1);
  EXPECT_EQ(move->jumpsStarted(), 1);
  EXPECT_TRUE(move->jumpQueue);
  Seconds(0.6f);
  EXPECT_FALSE(move->jumpQueue);
  // In the air with a target ground: the next step shoots a web toward that ground.
  Seconds(1.0f);
  EXPECT_GE(move->websStarted(), 1);
}

TEST_F(MoveHelperTest, ATowerBetweenItAndATargetOnTheSameFloorIsClimbedAndCrossed) {
  // A jump steers no higher than a jump goes: walking and jumping at the tower's wall never
  // got past it. The tower's top is taken as a step on the way.
  Floor();
  Platform({60, 45}, {40, 90});
  SpiderController* s = Computer({0, 0}, 10, false);
  Seconds(1.5f);
  SpiderMoveHelper* move = Planner(s);
  const Vector2 target{140, 2};
  float seconds = 0.0f;
  for (; seconds < 20.0f && s->GetPosition().x < 100.0f; seconds += 0.1f) {
    move->MoveToTarget(target, 0.0f);
    Seconds(0.1f);
  }
  EXPECT_GT(s->GetPosition().x, 100.0f) << "stuck at " << s->GetPosition().x << ", " << s->GetPosition().y;
  EXPECT_GE(move->websStarted(), 1);
}

TEST_F(MoveHelperTest, ARefusedClimbShotStillWalksTowardTheTarget) {
  // With the web gate shut, a target nearly straight above used to stop the fighter dead.
  SpiderController* s = OnFloor();
  SpiderMoveHelper* move = Planner(s);
  move->WebMaker(Vector2::up());
  Seconds(1.5f);  // back on the floor, the planner's cooldown still running
  ASSERT_FALSE(move->WebReady());
  const float x0 = s->GetPosition().x;
  move->SetMoveTarget(true, s->GetPosition() + Vector2{40, 250});
  Seconds(1.0f);
  EXPECT_GT(s->GetPosition().x, x0 + 10.0f);
}

TEST_F(MoveHelperTest, WalkingOutFromUnderAPlatformNeverLeavesTheIslandItStandsOn) {
  // An island under a wider one, as on a sky map: walking out beside the upper one's nearer end
  // would walk off the island into the void.
  Platform({0, -10}, {80, 20});   // the island, x -40 .. 40
  Platform({-20, 60}, {120, 10}); // above it, x -80 .. 40
  SpiderController* s = Computer({0, 0}, 10, false);
  Seconds(1.5f);
  SpiderMoveHelper* move = Planner(s);
  move->SetMoveTarget(true, {-20, 72});  // on the upper platform's top
  Frames(1);
  if (move->jumpsStarted() == 0) {
    EXPECT_GE(move->TargetMovePosition.x, -40.0f);
    EXPECT_LE(move->TargetMovePosition.x, 40.0f);
  }
  Seconds(0.5f);
  EXPECT_GT(s->GetPosition().y, -10.0f) << "walked off the island";
}

TEST_F(MoveHelperTest, AWebThatNeverLandsLetsGoAfterThreeSeconds) {
  Platform({0, 200}, {400, 20});  // a ceiling and nothing below
  SpiderController* s = Computer({0, 120}, 10, false);
  Frames(70);  // falling, web long released
  SpiderMoveHelper* move = Planner(s);
  move->WebMaker(Vector2::up());
  Frames(2);
  ASSERT_TRUE(move->webMakerQueue);
  ASSERT_TRUE(s->webMaker->WebConnected());
  Seconds(2.5f);
  EXPECT_TRUE(move->webMakerQueue);  // hanging under the ceiling
  Seconds(0.7f);
  EXPECT_FALSE(move->webMakerQueue);
  EXPECT_FALSE(s->webMaker->WebConnected());
}

TEST_F(MoveHelperTest, ATargetAtTheFightersOwnSpotGivesFiniteInputs) {
  SpiderController* s = OnFloor();
  SpiderMoveHelper* move = Planner(s);
  move->MoveToTarget(s->GetPosition(), 20.0f);  // no "away" direction to back off along
  EXPECT_TRUE(Finite(move->TargetMovePosition));
  EXPECT_GT(Vector2::Distance(move->TargetMovePosition, s->GetPosition()), 5.0f);
  Frames(3);
  EXPECT_TRUE(Finite(s->GetMoveDirection()));
  EXPECT_TRUE(Finite(s->GetPosition()));
}

TEST_F(MoveHelperTest, NothingMovesWhileFrozenOrWithoutControl) {
  SpiderController* s = OnFloor();
  SpiderMoveHelper* move = Planner(s);
  s->SetBrain(false);
  move->SetMoveTarget(true, s->GetPosition() + Vector2{-80, 0});
  Frames(2);
  EXPECT_FALSE(s->IsMoving());
  s->SetBrain(true);
  s->Freeze(false);
  Frames(2);
  EXPECT_FALSE(s->IsMoving());
}

}  // namespace
}  // namespace game::testing
