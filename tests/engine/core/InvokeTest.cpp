/*
 * Tests named delayed and repeating calls on components, then random ranges, event subscriptions
 * and angle helpers. The invoke tests schedule calls that bump a counter, step the scene in ticks
 * of a sixtieth of a second and read the counter in between. The random, event and angle tests
 * need no scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Caller : Component {
  int calls = 0;
};
struct InvokeTest : ::testing::Test {
  // The clock is global, so a time scale or elapsed time left by another test would shift the due
  // times.
  void SetUp() override { Time::Reset(); }
  Scene scene;
  void Run(float s) {
    // Rounds to the nearest whole tick: 0.2 s gives 12 and 1.01 s gives 61.
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) scene.Tick(1.0f / 60);
  }
};
}  // namespace

TEST_F(InvokeTest, InvokeCancelAndIsInvokingByName) {
  auto* c = scene.CreateGameObject("c")->AddComponent<Caller>();
  c->Invoke("RemoveStun", 0.3f, [c] { c->calls++; });
  EXPECT_TRUE(c->IsInvoking("RemoveStun"));
  EXPECT_FALSE(c->IsInvoking("Other"));
  Run(0.2f);
  EXPECT_EQ(c->calls, 0);
  Run(0.2f);
  EXPECT_EQ(c->calls, 1);
  EXPECT_FALSE(c->IsInvoking("RemoveStun"));

  // Rescheduling = cancel then invoke again: only the later call happens.
  c->Invoke("RemoveStun", 0.3f, [c] { c->calls += 10; });
  Run(0.1f);
  c->CancelInvoke("RemoveStun");
  c->Invoke("RemoveStun", 0.3f, [c] { c->calls += 100; });
  Run(0.5f);
  EXPECT_EQ(c->calls, 101);
}

TEST_F(InvokeTest, RepeatingInvokeAndCancelAll) {
  auto* c = scene.CreateGameObject("c")->AddComponent<Caller>();
  c->InvokeRepeating("Tick", 0.0f, 0.25f, [c] { c->calls++; });
  c->Invoke("Other", 5.0f, [] {});
  // 61 ticks end just past the call due at 1.0 and well short of the next at 1.25.
  Run(1.01f);
  EXPECT_EQ(c->calls, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking());
  Run(1.0f);
  EXPECT_EQ(c->calls, 5);
}

TEST_F(InvokeTest, InvokesUseGameTimeAndDieWithTheirComponent) {
  Time::SetTimeScale(0);
  auto* c = scene.CreateGameObject("c")->AddComponent<Caller>();
  int called = 0;
  c->Invoke("X", 0.1f, [&] { called++; });
  Run(1.0f);
  EXPECT_EQ(called, 0);
  Time::SetTimeScale(1);
  // The clock runs again by now, so only the destruction keeps the 0.1 s call from coming due.
  Destroy(&c->gameObject());
  Run(1.0f);
  EXPECT_EQ(called, 0);
}

TEST(RandomTest, RangeRules) {
  Random::InitState(7);
  bool sawMin = false, sawTop = false;
  for (int i = 0; i < 5000; ++i) {
    int v = Random::Range(2, 5);
    ASSERT_GE(v, 2);
    ASSERT_LT(v, 5);
    sawMin |= v == 2;
    // The int range leaves out its top, so 4 is the largest value; the float range may return its
    // top.
    sawTop |= v == 4;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawTop);
  EXPECT_EQ(Random::Range(3, 3), 3);
  Random::InitState(99);
  int a = Random::Range(0, 1000000);
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(EventTest, HandlersMayUnsubscribeWhileRaised) {
  Event<int> e;
  int sum = 0;
  // Declared ahead of the first handler, which captures it by reference and is subscribed before
  // it is filled.
  Subscription second;
  Subscription first = e.Subscribe([&](int v) {
    sum += v;
    second.Reset();  // removing a later handler during the call skips it
  });
  second = e.Subscribe([&](int v) { sum += 100 * v; });
  e.Invoke(1);
  EXPECT_EQ(sum, 1);
  first.Reset();
  e.Invoke(1);
  EXPECT_EQ(sum, 1);
  EXPECT_EQ(e.count(), 0u);
  {
    Event<> gone;
    second = gone.Subscribe([] {});
  }
  second.Reset();  // the event died first: nothing happens
}

TEST(MathTest, AngleHelpers) {
  // The short way from 350 to 10 is +20, so halfway is 360, not wrapped to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4);
  EXPECT_NEAR(Mathf::DeltaAngle(170, -170), 20, 1e-4);
  EXPECT_NEAR(Mathf::Repeat(-1, 360), 359, 1e-4);
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90, 1e-3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(2), 1);
}
