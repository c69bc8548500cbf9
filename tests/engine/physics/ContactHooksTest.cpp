#include "engine/physics/Collision2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

namespace {
struct HookCounter : Component {
  int enter = 0, stay = 0, exit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  Collision2D last;
  Collider2D* lastTrigger = nullptr;
  std::function<void(HookCounter&, Collision2D&)> onEnter;
  void OnCollisionEnter(Collision2D& c) override {
    ++enter;
    last = c;
    if (onEnter) onEnter(*this, c);
  }
  void OnCollisionStay(Collision2D&) override { ++stay; }
  void OnCollisionExit(Collision2D& c) override {
    ++exit;
    last = c;
  }
  void OnTriggerEnter(Collider2D& o) override {
    ++triggerEnter;
    lastTrigger = &o;
  }
  void OnTriggerStay(Collider2D&) override { ++triggerStay; }
  void OnTriggerExit(Collider2D&) override { ++triggerExit; }
};

struct ContactHooksTest : PhysicsTest {
  BoxCollider2D* ground = Ground();
  HookCounter* groundHooks = ground->gameObject().AddComponent<HookCounter>();
};
}  // namespace

TEST_F(ContactHooksTest, LandingBodyGetsEnterThenStayEveryStepThenExitWhenLifted) {
  Rigidbody2D* ball = Ball({0, 20});
  auto* hooks = ball->gameObject().AddComponent<HookCounter>();
  Steps(90);
  ASSERT_EQ(hooks->enter, 1);
  EXPECT_EQ(groundHooks->enter, 1);
  EXPECT_GT(hooks->stay, 10);
  EXPECT_EQ(hooks->exit, 0);
  // The landing as the ball saw it: the other side is the ground, the normal points up at it.
  EXPECT_EQ(hooks->last.collider, ground);
  EXPECT_EQ(hooks->last.otherRigidbody, ball);
  EXPECT_EQ(hooks->last.rigidbody, nullptr);
  ASSERT_GE(hooks->last.contactCount(), 1);
  EXPECT_NEAR(hooks->last.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_GT(hooks->last.relativeVelocity.y, 0.0f);  // ground minus ball, taken as it fell

  int stays = hooks->stay;
  ball->SetPosition({0, 100});
  Steps(1);
  EXPECT_EQ(hooks->exit, 1);
  EXPECT_EQ(groundHooks->exit, 1);
  EXPECT_EQ(hooks->stay, stays);
}
