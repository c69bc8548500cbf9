#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/fighter/SpiderAnimator.h"

using namespace engine;
using game::SpiderAnimator;

namespace {
struct AnimatorFixture : ::testing::Test {
  Scene scene;
  SpiderAnimator* anim = nullptr;
  GameObject* hipR = nullptr;
  GameObject* kneeR = nullptr;
  GameObject* hipL = nullptr;
  GameObject* kneeL = nullptr;
  const int movement = SpiderAnimator::StringToHash("Movement");
  const int speed = SpiderAnimator::StringToHash("Movement_Speed");
  const int grounded = SpiderAnimator::StringToHash("Grounded");
  const int hanging = SpiderAnimator::StringToHash("Hanging");
  const int jump = SpiderAnimator::StringToHash("Jump");

  void SetUp() override {
    Time::Reset();
    Scene::BuildScope b(scene);
    GameObject* root = scene.CreateGameObject("skeleton");
    hipR = scene.CreateGameObject("hipR", root);
    kneeR = scene.CreateGameObject("kneeR", hipR);
    hipL = scene.CreateGameObject("hipL", root);
    kneeL = scene.CreateGameObject("kneeL", hipL);
    anim = root->AddComponent<SpiderAnimator>();
    anim->legs.push_back({hipR, kneeR, 1.0f, 0.0f});
    anim->legs.push_back({hipL, kneeL, -1.0f, 0.0f});
    anim->tuning.blend = 1.0f;  // poses land at once
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) scene.FixedStep();
  }
};
}  // namespace

TEST_F(AnimatorFixture, ParametersSelectTheState) {
  struct Case {
    bool grounded, hanging;
    float speed;
    SpiderAnimator::State expected;
  } cases[] = {
      {true, false, 0.0f, SpiderAnimator::State::Idle},
      {true, false, 0.8f, SpiderAnimator::State::Walk},
      {false, false, 0.8f, SpiderAnimator::State::Air},
      {false, true, 0.0f, SpiderAnimator::State::Hanging},
  };
  for (const auto& c : cases) {
    anim->SetBool(grounded, c.grounded);
    anim->SetBool(hanging, c.hanging);
    anim->SetFloat(speed, c.speed);
    Steps(1);
    EXPECT_EQ(anim->state(), c.expected) << SpiderAnimator::StateName(c.expected);
  }
}

TEST_F(AnimatorFixture, JumpTriggerIsConsumedIntoAShortKick) {
  anim->SetBool(grounded, true);
  anim->SetTrigger(jump);
  Steps(1);
  EXPECT_EQ(anim->state(), SpiderAnimator::State::Jump);
  EXPECT_FALSE(anim->IsTriggerSet(jump));
  Steps(30);
  EXPECT_EQ(anim->state(), SpiderAnimator::State::Idle);
}

TEST_F(AnimatorFixture, LeftLegsMirrorTheRightAndTheBodyFrameIsTurned) {
  anim->SetBool(grounded, false);
  Steps(1);
  const auto air = anim->tuning.air;
  // Upright body: local +x is world up, so a direction of a degrees is a - 90 locally.
  EXPECT_NEAR(hipR->transform().localRotation(), air.thigh - 90, 1e-3f);
  EXPECT_NEAR(hipL->transform().localRotation(), (180 - air.thigh) - 90, 1e-3f);
  // The knees bend by the same amount in opposite senses.
  EXPECT_NEAR(kneeR->transform().localRotation(), -kneeL->transform().localRotation(), 1e-3f);
}

TEST_F(AnimatorFixture, WalkCycleRunsFasterWithSpeedAndBackwardToTheLeft) {
  auto hipAfter = [&](float move, float spd, int steps) {
    anim->SetBool(grounded, true);
    anim->SetFloat(movement, move);
    anim->SetFloat(speed, spd);
    Steps(steps);
    return hipR->transform().localRotation();
  };
  const float idleHip = anim->tuning.idle.thigh - 90;
  // A few steps into the cycle the swing has moved the right foot forward (+) or back (-).
  float slow = hipAfter(1, 0.3f, 3) - idleHip;
  SetUp();
  float fast = hipAfter(1, 1.0f, 3) - idleHip;
  SetUp();
  float left = hipAfter(-1, 1.0f, 3) - idleHip;
  EXPECT_GT(std::fabs(fast - slow), 1.0f);
  // Both lift the knee alike; only the swing differs, forward to the right, back to the left.
  EXPECT_GT(fast, left + 2.0f);
}

// Parameters are kept apart by name and by kind: the last value set is read back, a name never
// set reads as zero / false, and a trigger stays set until it is reset.
TEST_F(AnimatorFixture, ParametersKeepTheLastValuePerNameAndKind) {
  const int other = SpiderAnimator::StringToHash("Other");
  EXPECT_EQ(anim->GetFloat(speed), 0.0f);
  EXPECT_FALSE(anim->GetBool(grounded));
  EXPECT_FALSE(anim->IsTriggerSet(jump));
  anim->SetFloat(speed, 0.25f);
  anim->SetFloat(movement, -1.0f);
  anim->SetFloat(speed, 0.75f);
  anim->SetBool(grounded, true);
  anim->SetBool(hanging, true);
  anim->SetBool(grounded, false);
  anim->SetTrigger(other);
  EXPECT_EQ(anim->GetFloat(speed), 0.75f);
  EXPECT_EQ(anim->GetFloat(movement), -1.0f);
  EXPECT_EQ(anim->GetFloat(grounded), 0.0f);  // a bool of that name is not a float
  EXPECT_FALSE(anim->GetBool(grounded));
  EXPECT_TRUE(anim->GetBool(hanging));
  EXPECT_FALSE(anim->GetBool(other));  // the trigger of that name is not a bool
  EXPECT_TRUE(anim->IsTriggerSet(other));
  EXPECT_FALSE(anim->IsTriggerSet(jump));
  anim->ResetTrigger(other);
  EXPECT_FALSE(anim->IsTriggerSet(other));
  anim->SetTrigger(other);
  EXPECT_TRUE(anim->IsTriggerSet(other));
}
