/*
 * Steps small physics scenes by hand and checks how bodies answer gravity, forces, direct moves,
 * type changes and bad values. A test typically makes a body with a fixture helper, calls setters,
 * advances the world with Steps, then compares position, velocity or mass within a tolerance. Some
 * checks deliberately run with no step between the call and the read, because the change must show
 * at once. Each test gets a fresh fixture, so bodies do not carry over between tests.
 */
#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FreeFallFollowsHalfGTSquaredInGameUnits) {
  Rigidbody2D* ball = Ball({0, 500});
  const int steps = 60;
  Steps(steps);
  float t = steps * Time::fixedDeltaTime();
  float g = world.gravity().y;
  // The checks below are computed from g itself and would hold for any value, so the value is
  // pinned here.
  EXPECT_FLOAT_EQ(g, -98.1f);
  // Semi-implicit Euler lands a little below the exact curve: v grows by g*dt before moving.
  float expected = 500 + 0.5f * g * t * t;
  // After n steps the integrator is off by g*t*dt/2, so a tolerance of g*t*dt leaves a factor of
  // two.
  EXPECT_NEAR(ball->position().y, expected, std::fabs(g) * t * Time::fixedDeltaTime());
  EXPECT_NEAR(ball->velocity().y, g * t, 0.01f);
  EXPECT_NEAR(ball->transform().position().y, ball->position().y, 1e-4f);
}

namespace {
// The base fixture is built first, so gravity is already off when a test makes its first body, and
// every speed then comes from the calls under test.
struct ZeroGravityTest : PhysicsTest {
  ZeroGravityTest() { world.SetGravity({}); }
};
}  // namespace

TEST_F(ZeroGravityTest, ForcesImpulsesAndTorquesActInGameUnits) {
  Rigidbody2D* box = Box({0, 0}, {10, 10});  // density 1: mass 100, inertia 100*(10^2+10^2)/12
  EXPECT_NEAR(box->mass(), 100.0f, 1e-3f);
  EXPECT_NEAR(box->inertia(), 100.0f * 200.0f / 12.0f, 0.5f);
  // Drag would eat into the spin and the 90 deg/s expected below would not be reached.
  box->SetAngularDrag(0);

  for (int i = 0; i < 60; ++i) {
    box->AddForce({1000, 0});                          // a = 10 units/s^2 for one second
    // Torque is inertia times radians per second squared, while angularVelocity reads in degrees,
    // hence the conversion.
    box->AddTorque(box->inertia() * 90.0f * Deg2Rad);  // 90 deg/s^2
    // Force and torque are added afresh before each step. If they outlived a step they would pile
    // up and the speed would end far above 10.
    Steps(1);
  }
  EXPECT_NEAR(box->velocity().x, 10.0f, 1e-3f);
  EXPECT_NEAR(box->angularVelocity(), 90.0f, 0.01f);

  box->AddForce({0, 500}, ForceMode2D::Impulse);  // dv = 5 at once
  EXPECT_NEAR(box->velocity().y, 5.0f, 1e-4f);
  // The spin left from the loop is already positive and would satisfy the last check by itself.
  box->SetAngularVelocity(0);
  // The lever arm (5, 0) crossed with (0, 100) gives +500, a counter-clockwise turn.
  box->AddForceAtPosition({0, 100}, box->position() + Vector2{5, 0}, ForceMode2D::Impulse);
  EXPECT_GT(box->angularVelocity(), 0.0f);  // pushed up on the right: turns counter-clockwise
}

TEST_F(ZeroGravityTest, ExplicitMassAndCentreOfMassReplaceTheAutomaticOnes) {
  Rigidbody2D* box = Box({0, 0}, {10, 10});
  box->SetMass(2);
  EXPECT_NEAR(box->mass(), 2.0f, 1e-5f);
  EXPECT_NEAR(box->inertia(), 2.0f * 200.0f / 12.0f, 0.01f);  // same shape, scaled
  box->SetCenterOfMass({3, 0});
  EXPECT_NEAR(box->worldCenterOfMass().x, 3.0f, 1e-4f);
  // The impulse still gives 20 / 2 = 10 after the centre of mass has moved.
  box->AddForce({0, 20}, ForceMode2D::Impulse);
  EXPECT_NEAR(box->velocity().y, 10.0f, 1e-3f);
  // A collider added later keeps the explicit mass.
  box->gameObject().AddComponent<CircleCollider2D>()->SetRadius(20);
  EXPECT_NEAR(box->mass(), 2.0f, 1e-5f);
  // At density 1 the circle alone weighs pi*20^2, about 1257, so passing 1000 shows that the added
  // collider counts again.
  box->SetUseAutoMass(true);
  EXPECT_GT(box->mass(), 1000.0f);
}

TEST_F(RigidbodyTest, MovePositionAndMoveRotationArriveWithinOneStepDespiteGravityAndDrag) {
  Rigidbody2D* body = Box({0, 0});
  body->SetDrag(2);
  body->MovePosition({6, -3});
  body->MoveRotation(45);
  Steps(1);
  EXPECT_NEAR(body->position().x, 6.0f, 1e-3f);
  EXPECT_NEAR(body->position().y, -3.0f, 1e-3f);
  EXPECT_NEAR(body->rotation(), 45.0f, 1e-2f);
  // Gravity does not act along x, so speed left there could only come from the move.
  EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);  // the move does not keep going
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->MovePosition({0, 0});
  Steps(1);
  EXPECT_NEAR(body->position().x, 0.0f, 1e-3f);
  EXPECT_EQ(body->velocity(), Vector2::zero());
}

TEST_F(RigidbodyTest, TransformAndBodyFollowEachOther) {
  Rigidbody2D* ball = Ball({0, 100});
  ball->transform().SetPosition({40, 60});  // code moves the object: the body goes along
  ball->transform().SetRotation(30);
  // Read before any step: the body must already report the new pose.
  EXPECT_EQ(ball->position(), Vector2(40, 60));
  EXPECT_NEAR(ball->rotation(), 30.0f, 1e-4f);
  Steps(10);
  EXPECT_LT(ball->transform().position().y, 60.0f);  // the body moves the object
  EXPECT_EQ(ball->transform().position(), ball->position());

  // A body under a parent object moved by code stays in world space, but follows the move.
  GameObject* root = Object("Root", {0, 0});
  Rigidbody2D* child = Ball({10, 200}, 2, "Child");
  child->transform().SetParent(&root->transform());
  // The child keeps its world x of 10 under a root at 0, so moving the root by 100 puts it at 110.
  root->transform().SetPosition({100, 0});
  EXPECT_NEAR(child->position().x, 110.0f, 1e-3f);
  Steps(5);
  EXPECT_NEAR(child->transform().position().x, child->position().x, 1e-3f);
  EXPECT_NEAR(child->transform().position().y, child->position().y, 1e-3f);
}

TEST_F(RigidbodyTest, ValuesSetBeforeTheBodyExistsAreApplied) {
  GameObject* o = Object("Built", {0, 50});
  Rigidbody2D* rb = nullptr;
  {
    // The setters run while the scope is still open, before the body exists, so their values must
    // be kept and applied later. The collider comes last on purpose.
    Scene::BuildScope build(scene);
    rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({30, 0});
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    o->AddComponent<CircleCollider2D>();
  }
  Steps(60);
  // 30 units/s for one second gives x = 30, and y stays at 50 because nothing pulls the body down.
  EXPECT_NEAR(rb->position().x, 30.0f, 1e-2f);
  EXPECT_NEAR(rb->position().y, 50.0f, 1e-4f);
}

TEST_F(RigidbodyTest, SleepingAndStaticBodiesStayPut) {
  Ground();
  Rigidbody2D* box = Box({0, 5.5f});
  Steps(240);
  EXPECT_TRUE(box->IsSleeping());
  // Woken first, so that it is the static type and not sleep that holds the box at y = 100.
  box->WakeUp();
  EXPECT_TRUE(box->IsAwake());
  box->SetBodyType(RigidbodyType2D::Static);
  box->transform().SetPosition({0, 100});
  Steps(30);
  EXPECT_EQ(box->position(), Vector2(0, 100));
}

#ifndef NDEBUG
TEST_F(RigidbodyTest, ABodyThatIsNoLongerFiniteIsReportedByName) {
  Rigidbody2D* ball = Ball({0, 10}, 5, "Runaway");
  Log::Capture log;  // the setter refuses the value and says so at once
  ball->SetVelocity({std::numeric_limits<float>::quiet_NaN(), 0});
  // The steps give a bad value the chance to be reported again. Exactly one line may name the
  // body.
  Steps(2);
  EXPECT_TRUE(log.Contains("\"Runaway\""));
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("Runaway") != std::string::npos; }),
            1);
}
#endif

TEST_F(RigidbodyTest, AWorldCountsItsMovingBodiesUntilTheySettle) {
  Ground();
  EXPECT_EQ(world.awakeBodyCount(), 0);  // static ground only
  Box({0, 30});
  Steps(1);
  EXPECT_EQ(world.awakeBodyCount(), 1);  // falling
  Steps(600);                            // ten seconds: landed and asleep
  EXPECT_EQ(world.awakeBodyCount(), 0);
}
