// Box2D asserts on a body whose state is not finite. The wrapper refuses such inputs, and the
// world takes a body out (once, with one log line) if its state becomes non-finite anyway.
#include <box2d/box2d.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(PhysicsTest, NonFiniteInputsToABodyAreRefusedAndReportedOnce) {
  Ground();
  Rigidbody2D* ball = Ball({0, 20});
  Steps(1);
  Log::Capture log;
  ball->AddForce({kNaN, 0});
  ball->AddForceAtPosition({0, 1}, {kInf, 0});
  ball->AddTorque(kInf);
  ball->SetVelocity({0, kNaN});
  ball->SetPosition({kInf, 0});
  ball->MovePosition({kNaN, kNaN});
  Steps(30);
  const Vector2 p = ball->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(world.nonFiniteRemoved(), 0);
}

TEST_F(PhysicsTest, ABodyThatBecomesNonFiniteLeavesTheWorldOnceInsteadOfAsserting) {
  Ground();
  Rigidbody2D* bad = Ball({0, 20}, 5, "Broken");
  Rigidbody2D* good = Ball({30, 20}, 5, "Fine");
  Ref<GameObject> badObject = &bad->gameObject();
  Steps(1);
  Log::Capture log;
  // Past the wrapper, as a solver blow-up would leave it.
  bad->b2body()->SetLinearVelocity({kNaN, kInf});
  Steps(5);
  scene.Tick(1.0f / 60.0f);  // the frame's end removes the object
  EXPECT_EQ(world.nonFiniteRemoved(), 1);
  EXPECT_FALSE(badObject);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("Broken"), std::string::npos) << log.lines()[0];
  const Vector2 p = good->position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// Each of the values the world watches, broken alone (NaN, or an infinity of either sign), is
// enough for the body to leave.
TEST_F(PhysicsTest, AnyOneNonFiniteValueOfABodyTakesItOut) {
  struct Case {
    const char* what;
    void (*spoil)(b2Body&, float bad);
  } cases[] = {
      {"x", [](b2Body& b, float bad) { b.SetTransform({bad, b.GetPosition().y}, b.GetAngle()); }},
      {"y", [](b2Body& b, float bad) { b.SetTransform({b.GetPosition().x, bad}, b.GetAngle()); }},
      {"angle", [](b2Body& b, float bad) { b.SetTransform(b.GetPosition(), bad); }},
      {"vx", [](b2Body& b, float bad) { b.SetLinearVelocity({bad, 0}); }},
      {"vy", [](b2Body& b, float bad) { b.SetLinearVelocity({0, bad}); }},
      {"spin", [](b2Body& b, float bad) { b.SetAngularVelocity(bad); }},
  };
  Ground();
  int removed = 0;
  for (const Case& c : cases)
    for (float bad : {kNaN, kInf, -kInf}) {
      Rigidbody2D* ball = Ball({0, 20}, 5, c.what);
      Steps(1);
      Log::Capture log;
      c.spoil(*ball->b2body(), bad);
      ball->b2body()->SetAwake(true);
      Steps(1);
      EXPECT_EQ(world.nonFiniteRemoved(), ++removed) << c.what << " " << bad;
      scene.Tick(1.0f / 60.0f);
    }
}

}  // namespace
}  // namespace engine::testing
