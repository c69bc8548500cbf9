/*
 * Checks the timing and the value mapping of the tween components by ticking a bare scene in fixed
 * steps and reading the transform or sprite afterwards. No input or UI root is involved. A tween's
 * first tick only starts it, so the frame counts are often written as 1 + n, where n frames give
 * n/60 s of progress. Positions run from 0 to 100 over one second in most tests, which lets x be
 * read as a percentage.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Owns the scene and steps it by hand. Time is static state shared between tests, so it is reset
// on both sides; otherwise a time scale of 0 or 0.5 set by one test would slow the next.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  // The ease is left at its default, which the quarter-way checks rely on being linear.
  TweenPosition* MakeMove(bool ignoreTimeScale) {
    auto* t = scene.CreateGameObject("mover")->AddComponent<TweenPosition>();
    t->from = {0, 0};
    t->to = {100, 0};
    t->duration = 1.0f;
    t->ignoreTimeScale = ignoreTimeScale;
    return t;
  }
  Scene scene;
};

TEST_F(TweenTest, RunsOverItsDurationAndFinishesOnce) {
  auto* t = MakeMove(true);
  int finished = 0;
  t->onFinished.Add([&] { ++finished; });
  Frames(1);  // starts
  Frames(30);
  EXPECT_NEAR(t->transform().localPosition().x, 50.0f, 0.5f);
  EXPECT_EQ(finished, 0);
  // Completes the 60 frames of progress. The end value is compared as an exact float, so the tween
  // must land on its target and not merely near it.
  Frames(30);
  EXPECT_FLOAT_EQ(t->transform().localPosition().x, 100.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(t->enabled());
  Frames(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, TimeScaleZeroFreezesOnlyScaledTweens) {
  auto* scaled = MakeMove(false);
  auto* unscaled = MakeMove(true);
  Frames(1);
  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(scaled->transform().localPosition().x, 0.0f);
  EXPECT_NEAR(unscaled->transform().localPosition().x, 50.0f, 0.5f);
  Time::SetTimeScale(0.5f);
  // 30 frames x 1/60 s x 0.5 = 0.25 s, so x is 25; the frozen half second must not be caught up.
  Frames(30);  // a quarter second of game time
  EXPECT_NEAR(scaled->transform().localPosition().x, 25.0f, 0.5f);
}

TEST_F(TweenTest, DelayHoldsTheStartValue) {
  auto* t = MakeMove(true);
  t->delay = 0.5f;
  t->ResetToBeginning();
  // The 30 frames after the start use up the 0.5 s delay exactly, and the next 30 give half a
  // second of motion, hence 50.
  Frames(1 + 30);
  EXPECT_NEAR(t->transform().localPosition().x, 0.0f, 0.01f);
  Frames(30);
  EXPECT_NEAR(t->transform().localPosition().x, 50.0f, 0.5f);
  // Resetting starts the delay again.
  t->ResetToBeginning();
  // Only about 0.33 s of the new delay has passed, so the value must be back at the start and
  // still waiting.
  Frames(1 + 20);
  EXPECT_NEAR(t->transform().localPosition().x, 0.0f, 0.01f);
}

TEST_F(TweenTest, PingPongTurnsAtEachEndAndLoopWraps) {
  auto* pp = MakeMove(true);
  pp->style = UITweenStyle::PingPong;
  auto* loop = MakeMove(true);
  loop->style = UITweenStyle::Loop;
  // PingPong has gone 1.0 s forward and 0.25 s back, giving 75; Loop has wrapped to 0.25, giving
  // 25. At 2.25 s PingPong has turned again at 0 and is 0.25 s forward, giving 25.
  Frames(1 + 75);  // 1.25 s
  EXPECT_NEAR(pp->transform().localPosition().x, 75.0f, 1.0f);
  EXPECT_EQ(pp->direction(), -1);
  EXPECT_NEAR(loop->transform().localPosition().x, 25.0f, 1.0f);
  Frames(60);  // 2.25 s
  EXPECT_NEAR(pp->transform().localPosition().x, 25.0f, 1.0f);
  EXPECT_EQ(pp->direction(), 1);
  EXPECT_TRUE(pp->enabled());
}

TEST_F(TweenTest, ReversePlaysBackFromWhereItIsAndFinishesAtTheStart) {
  auto* t = MakeMove(true);
  int finished = 0;
  t->onFinished.Add([&] { ++finished; });
  Frames(1 + 30);
  t->PlayReverse();
  // From 50, a quarter second back gives 25. The following 20 frames exceed the 15 still needed,
  // so the value must stop at exactly 0.
  Frames(15);
  EXPECT_NEAR(t->transform().localPosition().x, 25.0f, 1.0f);
  Frames(20);
  EXPECT_FLOAT_EQ(t->transform().localPosition().x, 0.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, SampleAndFinishJumpToTheEnd) {
  auto* t = MakeMove(true);
  t->Sample(1.0f, true);
  EXPECT_FLOAT_EQ(t->transform().localPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0.0f) << "sampling shows a value without moving the progress";
  t->Finish();
  EXPECT_FLOAT_EQ(t->tweenFactor(), 1.0f);
  EXPECT_FALSE(t->enabled());
}

TEST_F(TweenTest, EasesAndCurvesShapeTheProgress) {
  auto* t = MakeMove(true);
  struct Case {
    UIEase ease;
    float atHalf;
  };
  // The eased values at half time follow a quarter sine: 1 - cos 45° = 0.2929 for EaseIn and sin
  // 45° = 0.7071 for EaseOut.
  for (Case c : {Case{UIEase::Linear, 50}, Case{UIEase::EaseIn, 29.29f}, Case{UIEase::EaseOut, 70.71f},
                 Case{UIEase::EaseInOut, 50}, Case{UIEase::BounceOut, 76.56f}}) {
    t->method = c.ease;
    t->Sample(0.5f, false);
    EXPECT_NEAR(t->transform().localPosition().x, c.atHalf, 0.05f) << static_cast<int>(c.ease);
  }
  t->method = UIEase::Linear;
  // The linear ease passes 0.5 on unchanged to the key whose value is 1.2, so x is 120: the
  // position may go beyond the target and is not clamped.
  t->animationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});  // overshoot
  t->Sample(0.5f, false);
  EXPECT_NEAR(t->transform().localPosition().x, 120.0f, 0.01f);
}

TEST_F(TweenTest, BeginHelpersTweenFromTheCurrentValue) {
  GameObject* go = scene.CreateGameObject("w");
  auto* sprite = go->AddComponent<UISprite>();
  sprite->color = Color(1, 0, 0, 1);
  go->transform().SetLocalPosition({10, 20});
  auto* move = TweenPosition::Begin(go, 0.5f, {30, 20});
  auto* scale = TweenScale::Begin(go, 0.5f, {2, 2});
  auto* fade = TweenAlpha::Begin(go, 0.5f, 0.0f);
  auto* tint = TweenColor::Begin(go, 0.0f, Color(0, 0, 1, 1));  // zero duration: at once
  EXPECT_EQ(move->from, Vector2(10, 20));
  EXPECT_EQ(sprite->color, Color(0, 0, 1, 1));
  EXPECT_FALSE(tint->enabled());
  // Halfway through 0.5 s: x from 10 to 30 is at 20, scale from 1 to 2 at 1.5, alpha from 1 to 0
  // at 0.5.
  Frames(1 + 15);
  EXPECT_NEAR(go->transform().localPosition().x, 20.0f, 0.5f);
  EXPECT_NEAR(go->transform().localScale().x, 1.5f, 0.05f);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 0.05f);
  Frames(20);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
  EXPECT_FALSE(scale->enabled());
  EXPECT_FALSE(fade->enabled());
}

TEST_F(TweenTest, AlphaMultipliesDownTheTree) {
  GameObject* parent = scene.CreateGameObject("parent");
  auto* back = parent->AddComponent<UISprite>();
  GameObject* child = scene.CreateGameObject("child", parent);
  auto* icon = child->AddComponent<UISprite>();
  icon->SetAlpha(0.5f);
  // Zero duration applies the value inside Begin, so no frame is needed. The child's own 0.5 times
  // the parent's 0.5 gives 0.25.
  TweenAlpha::Begin(parent, 0.0f, 0.5f);
  EXPECT_FLOAT_EQ(back->finalAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(icon->finalAlpha(), 0.25f);
}

}  // namespace
