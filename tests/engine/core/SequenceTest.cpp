/*
 * Tests coroutine sequences that wait on game time, real time, fixed steps, frames or a predicate.
 * Each test starts a sequence on a component, ticks the scene and then reads what the sequence
 * recorded on that component after its waits. The time scale and the fixed step length are global,
 * and the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Waiter : Component {
  std::vector<std::string> marks;
  // -1 stands for a wait that has not ended, which no clock reading can be mistaken for.
  float resumedAtGame = -1, resumedAtReal = -1;
  int fixedSteps = 0;
  bool flag = false;

  Sequence GameWait(float s) {
    co_await WaitSeconds(s);
    resumedAtGame = Time::time();
    resumedAtReal = Time::unscaledTime();
  }
  Sequence RealWait(float s) {
    co_await WaitRealSeconds(s);
    resumedAtGame = Time::time();
    resumedAtReal = Time::unscaledTime();
  }
  Sequence CountFixed(int n) {
    for (int i = 0; i < n; ++i) {
      co_await WaitFixedStep();
      fixedSteps++;
    }
  }
  Sequence Frames() {
    marks.push_back("a");
    co_await WaitFrame();
    marks.push_back("b");
    co_await WaitFrame();
    marks.push_back("c");
  }
  Sequence Until() {
    co_await WaitUntil([this] { return flag; });
    marks.push_back("until");
  }
  Sequence Inner() {
    marks.push_back("inner-start");
    co_await WaitFrame();
    marks.push_back("inner-end");
  }
  // Awaiting another sequence holds this one until the inner one has run to its end.
  Sequence Outer() {
    marks.push_back("outer-start");
    co_await Inner();
    marks.push_back("outer-end");
  }
};

// The TEST_F tests share this parameterised fixture, but must not call GetParam, which works only
// under TEST_P.
struct SequenceTest : ::testing::TestWithParam<float> {
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }
  Scene scene;
  Waiter* MakeWaiter() { return scene.CreateGameObject("w")->AddComponent<Waiter>(); }
  // Counts unscaled seconds: the number of ticks stays the same at any time scale.
  void RunReal(float seconds) {
    int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
  }
};
}  // namespace

// Game-time waits stretch with the time scale (and never end at 0); real-time waits do not.
TEST_P(SequenceTest, WaitKindsUnderTimeScale) {
  float scale = GetParam();
  Time::SetTimeScale(scale);
  Waiter* game = MakeWaiter();
  Waiter* real = MakeWaiter();
  Waiter* fixed = MakeWaiter();
  game->StartSequence(game->GameWait(0.5f));
  real->StartSequence(real->RealWait(0.5f));
  fixed->StartSequence(fixed->CountFixed(1000));
  // Long enough for the slowest wait that ends: 0.5 game seconds at scale 0.1 take 5 real seconds.
  RunReal(6.0f);
  EXPECT_NEAR(real->resumedAtReal, 0.5f, 1.5f / 60);
  if (scale == 0) {
    EXPECT_LT(game->resumedAtGame, 0);  // never resumed
    EXPECT_EQ(fixed->fixedSteps, 0);    // physics stopped
  } else {
    EXPECT_NEAR(game->resumedAtGame, 0.5f, 1.5f / 60);
    // The tolerance grows as the scale shrinks: 0.5 s within 0.07 at scale 1, and 5 s within 0.52
    // at scale 0.1.
    EXPECT_NEAR(game->resumedAtReal, 0.5f / scale, 0.05f / scale + 0.02f);
    if (scale == 1.0f) {
      EXPECT_LT(game->resumedAtReal, 1.0f);
    }
    // 360 steps at scale 1 and 36 at 0.1, both far below the 1000 asked for, so the sequence never
    // runs out.
    EXPECT_NEAR(fixed->fixedSteps, 6.0f * scale * 60, 1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SequenceTest, ::testing::Values(1.0f, 0.1f, 0.0f));

TEST_F(SequenceTest, SlowMotionWithShortStepKeepsSixtyStepsPerRealSecond) {
  Time::SetTimeScale(0.1f);
  Time::SetFixedDeltaTime(1.0f / 600.0f);
  Waiter* w = MakeWaiter();
  w->StartSequence(w->CountFixed(1000));
  RunReal(1.0f);
  // One real second is 0.1 game seconds, which holds 60 steps of 1/600 s.
  EXPECT_NEAR(w->fixedSteps, 60, 1);
}

TEST_F(SequenceTest, FrameWaitsResumeOnLaterFramesAndNestedSequencesFinishFirst) {
  Waiter* w = MakeWaiter();
  w->StartSequence(w->Frames());
  EXPECT_EQ(w->marks, (std::vector<std::string>{"a"}));  // runs at once to its first wait
  scene.Tick(1.0f / 60);
  EXPECT_EQ(w->marks.size(), 2u);
  scene.Tick(1.0f / 60);
  EXPECT_EQ(w->marks.size(), 3u);

  Waiter* n = MakeWaiter();
  n->StartSequence(n->Outer());
  scene.Tick(1.0f / 60);
  // One tick finishes both: the outer sequence goes on in the same frame in which the inner one
  // ends, with no extra frame between them.
  EXPECT_EQ(n->marks, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

TEST_F(SequenceTest, WaitUntilResumesWhenPredicateHolds) {
  Waiter* w = MakeWaiter();
  w->StartSequence(w->Until());
  RunReal(0.2f);
  EXPECT_TRUE(w->marks.empty());
  w->flag = true;
  scene.Tick(1.0f / 60);
  EXPECT_EQ(w->marks, (std::vector<std::string>{"until"}));
}

TEST_F(SequenceTest, DeactivationAndDestructionStopSequences) {
  Waiter* w = MakeWaiter();
  w->StartSequence(w->GameWait(0.1f));
  // Switching the object straight back on does not revive the sequence; the 0.1 s wait would
  // otherwise end well inside the half second run below.
  w->gameObject().SetActive(false);
  w->gameObject().SetActive(true);
  RunReal(0.5f);
  EXPECT_LT(w->resumedAtGame, 0);

  Waiter* d = MakeWaiter();
  d->StartSequence(d->Outer());
  Destroy(&d->gameObject());
  RunReal(0.1f);  // the nested frames are freed with the outer one (ASan checks)
  // A disabled component keeps its sequences running.
  Waiter* e = MakeWaiter();
  e->StartSequence(e->GameWait(0.1f));
  e->SetEnabled(false);
  RunReal(0.3f);
  EXPECT_GT(e->resumedAtGame, 0);
}

TEST_F(SequenceTest, StopSequenceByHandle) {
  Waiter* w = MakeWaiter();
  SequenceHandle h = w->StartSequence(w->GameWait(0.1f));
  w->StopSequence(h);
  // Runs three times the length of the wait, so a sequence that was still alive would have
  // recorded its time.
  RunReal(0.3f);
  EXPECT_LT(w->resumedAtGame, 0);
}
