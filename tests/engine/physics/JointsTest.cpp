/*
 * Runs joint components against real Box2D: a test links bodies with SetConnectedBody, steps the
 * scene a fixed number of times, then compares poses or joint state with geometry worked out by
 * hand. The fixture turns gravity off and supplies a static anchor at (0, 100), so motion comes
 * from motors and joints unless a test turns gravity on. A joint takes its reference angle, offset
 * or length from the placement at a step, so tests step before reading those values. Destroyed
 * objects go at a scene tick, which therefore follows Destroy.
 */
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

namespace {
// Drives a hinge motor toward a target angle: speed in proportion to the remaining angle
// (degrees/s), ample torque.
struct MotorToTarget : Component {
  HingeJoint2D* hinge = nullptr;
  float target = 0;
  // The speed is worked out anew before each world step, so it shrinks as the hinge closes in. It
  // is capped while more than 60 degrees remain (5 * 60 = 300); with 10 degrees left it is 50. At
  // the target it is zero, and the torque then holds the limb still.
  void FixedUpdate() override {
    JointMotor2D m;
    m.maxMotorTorque = 1e7f;
    m.motorSpeed = Mathf::Clamp(5.0f * (target - hinge->jointAngle()), -300.0f, 300.0f);
    hinge->SetMotor(m);
  }
};

struct JointsTest : PhysicsTest {
  JointsTest() { world.SetGravity({}); }
  Rigidbody2D* anchorBody = MakeAnchor();
  Rigidbody2D* MakeAnchor() {
    Rigidbody2D* rb = Box({0, 100}, {4, 4}, "Anchor");
    // Static, so a joint's reaction moves the connected body alone and (0, 100) stays a fixed
    // reference point.
    rb->SetBodyType(RigidbodyType2D::Static);
    return rb;
  }
};
}  // namespace

TEST_F(JointsTest, HingeMotorTurnsTheLimbToTheTargetAngleAndLimitsHold) {
  Rigidbody2D* limb = Box({10, 100}, {20, 4}, "Limb");
  auto* hinge = anchorBody->gameObject().AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(limb);
  hinge->SetUseMotor(true);
  auto* driver = anchorBody->gameObject().AddComponent<MotorToTarget>();
  // Must be set before the first step, because FixedUpdate uses the pointer without a null check.
  driver->hinge = hinge;
  driver->target = 60;
  Steps(120);
  EXPECT_NEAR(hinge->jointAngle(), 60.0f, 4.0f);
  EXPECT_NEAR(limb->rotation(), 60.0f, 4.0f);
  // The limb turned about the anchor (the static body's centre), not about its own centre.
  EXPECT_NEAR(Vector2::Distance(limb->position(), {0, 100}), 10.0f, 0.2f);

  // The target lies beyond the lower limit on purpose. At -30 the driver still asks for 5 * (-80 +
  // 30) = -250 degrees/s, so the limit has to hold against a motor that keeps pushing.
  driver->target = -80;
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30, 90});
  Steps(120);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.0f);
}

TEST_F(JointsTest, ReferenceAngleIsTheRelativeRotationWhenTheJointIsMade) {
  Rigidbody2D* limb = Box({10, 100}, {20, 4}, "Limb");
  // Turned before the joint exists, so these 25 degrees become the reference angle and the joint
  // angle starts from zero.
  limb->SetRotation(25);
  auto* hinge = anchorBody->gameObject().AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(limb);
  Steps(1);
  EXPECT_NEAR(hinge->referenceAngle(), 25.0f, 1e-3f);
  EXPECT_NEAR(hinge->jointAngle(), 0.0f, 1.0f);
}

TEST_F(JointsTest, HingeWithoutConnectedBodyPinsToTheWorld) {
  world.SetGravity({0, -98.1f});
  Rigidbody2D* pendulum = Box({20, 100}, {4, 4}, "Pendulum");
  auto* hinge = pendulum->gameObject().AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-20, 0});  // the world point (0, 100)
  Steps(120);
  EXPECT_NEAR(Vector2::Distance(pendulum->position(), {0, 100}), 20.0f, 0.2f);
  // The distance alone would also hold for a body that never moved; being lower than its start
  // shows that it swings.
  EXPECT_LT(pendulum->position().y, 100.0f);
}

TEST_F(JointsTest, RelativeJointHoldsTheOffsetAndFollowsChanges) {
  world.SetGravity({});
  Rigidbody2D* holder = Box({0, 0}, {4, 4}, "Holder");
  Rigidbody2D* held = Box({30, 0}, {4, 4}, "Held");
  auto* rel = holder->gameObject().AddComponent<RelativeJoint2D>();
  rel->SetConnectedBody(held);
  // The offset is read from the placement here, so this step has to come before the offsets are
  // set by hand.
  Steps(1);
  EXPECT_NEAR(rel->linearOffset().x, 30.0f, 1e-3f);  // taken from the placement
  rel->SetLinearOffset({0, 15});
  rel->SetAngularOffset(90);
  EXPECT_FALSE(rel->autoConfigureOffset());
  Steps(180);
  // Both bodies are dynamic and the joint may turn the holder too, so the world difference is
  // brought into the holder's own frame before it is compared.
  Vector2 d = holder->GetVector(held->position() - holder->position());
  EXPECT_NEAR(d.x, 0.0f, 0.5f);
  EXPECT_NEAR(d.y, 15.0f, 0.5f);
  EXPECT_NEAR(held->rotation() - holder->rotation(), 90.0f, 1.0f);
}

TEST_F(JointsTest, DistanceJointKeepsOrCapsTheDistance) {
  struct Case {
    bool maxOnly;
    float expected;
  };
  // The bob ends up 20 below the anchor. A fixed distance pushes it back out to 30; a mere cap of
  // 30 is already met, and without gravity it stays at 20.
  for (Case c : {Case{false, 30.0f}, Case{true, 20.0f}}) {
    SCOPED_TRACE(c.maxOnly);
    Rigidbody2D* bob = Box({30, 100}, {4, 4}, "Bob");
    auto* rope = anchorBody->gameObject().AddComponent<DistanceJoint2D>();
    rope->SetConnectedBody(bob);  // anchors: both bodies' centres
    rope->SetMaxDistanceOnly(c.maxOnly);
    Steps(1);
    EXPECT_NEAR(rope->distance(), 30.0f, 1e-2f);  // from the placement
    bob->transform().SetPosition({0, 80});        // closer than the rope is long
    Steps(30);
    EXPECT_NEAR(Vector2::Distance(bob->position(), {0, 100}), c.expected, 0.3f);
    Destroy(&bob->gameObject());
    Destroy(rope);
    // Lets both Destroy calls take effect, so the first rope and bob are gone before the second
    // case builds its own.
    scene.Tick(0);
  }
}

TEST_F(JointsTest, FixedJointWeldsAtThePlacementWhenMade) {
  Rigidbody2D* part = Box({0, 90}, {4, 4}, "Part");
  part->SetRotation(10);
  // The joint sits on the moving body this time and the static one is connected. With no gravity
  // the part moves only if the weld pulls it, for example toward the anchor's centre or to angle
  // zero.
  auto* weld = part->gameObject().AddComponent<FixedJoint2D>();
  weld->SetConnectedBody(anchorBody);
  Steps(120);
  EXPECT_NEAR(part->position().y, 90.0f, 0.3f);
  EXPECT_NEAR(part->rotation(), 10.0f, 1.0f);
}

TEST_F(JointsTest, JointsGoAwayCleanlyWithEitherBody) {
  Rigidbody2D* a = Box({0, 50}, {4, 4}, "A");
  Rigidbody2D* b = Box({10, 50}, {4, 4}, "B");
  auto* hinge = a->gameObject().AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(b);
  auto* back = b->gameObject().AddComponent<DistanceJoint2D>();
  // The two bodies are linked both ways, so destroying B removes one joint through its owner and
  // the other through its connected body.
  back->SetConnectedBody(a);
  Steps(2);
  ASSERT_TRUE(hinge->isActive());
  Destroy(&b->gameObject());
  scene.Tick(1.0f / 60.0f);
  EXPECT_FALSE(hinge->isActive());
  EXPECT_EQ(hinge->connectedBody(), nullptr);
  world.SetGravity({0, -98.1f});
  Steps(10);  // the joint does not fall back to the world: A falls freely
  EXPECT_LT(a->position().y, 50.0f);
  EXPECT_FALSE(hinge->isActive());

  // Connected again: the joint is made again.
  Rigidbody2D* c = Box({10, a->position().y}, {4, 4}, "C");
  hinge->SetConnectedBody(c);
  Steps(1);
  EXPECT_TRUE(hinge->isActive());
  // Now the owner goes while C remains. The hinge dies with it, so nothing may read that pointer
  // afterwards; the further steps check that the world still runs.
  Destroy(&a->gameObject());
  scene.Tick(1.0f / 60.0f);
  Steps(5);
}

TEST_F(JointsTest, DisabledJointReleasesAndReenabledJointHoldsAgain) {
  world.SetGravity({0, -98.1f});
  Rigidbody2D* bob = Box({20, 100}, {4, 4}, "Bob");
  auto* hinge = bob->gameObject().AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(anchorBody);
  hinge->SetAnchor({-20, 0});
  Steps(1);
  hinge->SetEnabled(false);
  Steps(30);
  // A pinned bob would stay at 20. Passing 21 takes a fall of about 6.4, since 20 squared plus 6.4
  // squared is roughly 21 squared.
  EXPECT_GT(Vector2::Distance(bob->position(), {0, 100}), 21.0f);  // fell away from the pin
  hinge->SetConnectedAnchor({0, -40});  // hang 40 below the anchor body from now on
  hinge->SetEnabled(true);
  Steps(1);
  EXPECT_TRUE(hinge->isActive());
}

TEST_F(JointsTest, JointBreaksBeyondItsBreakForce) {
  world.SetGravity({0, -98.1f});
  Rigidbody2D* heavy = Box({0, 80}, {10, 10}, "Heavy");
  auto* link = heavy->gameObject().AddComponent<DistanceJoint2D>();
  link->SetConnectedBody(anchorBody);
  link->breakForce = 1000;  // the box weighs 100 * 98.1
  Steps(3);
  // Breaking removes the component itself, so the body is asked for it and the link pointer is not
  // used again.
  scene.Tick(0);
  EXPECT_EQ(heavy->GetComponent<DistanceJoint2D>(), nullptr);
}

TEST_F(JointsTest, JointsLostWithABodyThatComesBackAreMadeAgainInTheOrderTheyWereListed) {
  std::vector<HingeJoint2D*> hinges;
  for (int i = 0; i < 4; ++i) {
    Rigidbody2D* bob = Box({20.0f + 10.0f * i, 100}, {4, 4}, "Bob" + std::to_string(i));
    hinges.push_back(bob->gameObject().AddComponent<HingeJoint2D>());
    // All four hinges share the anchor body, so switching that one object off drops them together.
    hinges.back()->SetConnectedBody(anchorBody);
  }
  Steps(1);
  // Lists the components behind Box2D's joints in list order. Component pointers outlive a
  // rebuild, whereas the b2Joint objects are replaced, so only the former can be compared before
  // and after. Box2D puts new joints at the head of the list, which does not matter as both walks
  // run the same way.
  auto solverOrder = [&] {
    std::vector<const Joint2D*> order;
    for (b2Joint* j = world.b2().GetJointList(); j; j = j->GetNext())
      order.push_back(reinterpret_cast<const Joint2D*>(j->GetUserData().pointer));
    return order;
  };
  const std::vector<const Joint2D*> made = solverOrder();
  ASSERT_EQ(made.size(), 4u);
  anchorBody->gameObject().SetActive(false);  // its body leaves the world, the joints with it
  Steps(1);
  for (HingeJoint2D* h : hinges) EXPECT_FALSE(h->isActive());
  EXPECT_TRUE(solverOrder().empty());
  anchorBody->gameObject().SetActive(true);
  Steps(1);
  for (HingeJoint2D* h : hinges) EXPECT_TRUE(h->isActive());
  EXPECT_EQ(solverOrder(), made) << "remade in the order first made";
  // One lost on its own and remade by a changed setting; the others stay as they are.
  hinges[1]->SetAnchor({1, 0});
  Steps(1);
  EXPECT_TRUE(hinges[1]->isActive());
  // Only the count is checked, because a joint remade alone may take a different place in the
  // list.
  EXPECT_EQ(solverOrder().size(), 4u);
}
