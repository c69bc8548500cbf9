/*
 * Checks the controller's force, cooldown and timed effect rules on a single body wired up by
 * hand. The ground direction is set directly on the stabilizer, and the controller works out its
 * drive direction from it without any real ground. Force tests compare the velocity before and
 * after one physics step, while timing tests let the scene run and then read the controller's
 * fields.
 */
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WebMaker.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;
using engine::Vector2;

namespace {
// A one-body fighter in zero gravity: the controller's force rules without a ragdoll.
struct BareFighter : FighterTest {
  SpiderController* c = nullptr;
  Stabilizer* stab = nullptr;
  engine::Rigidbody2D* rb = nullptr;

  void SetUp() override {
    world.SetGravity({0, 0});
    engine::Scene::BuildScope b(scene);
    engine::GameObject* root = scene.CreateGameObject("Bare");
    engine::GameObject* body = scene.CreateGameObject("Body", root);
    rb = body->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(1.0f);
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
    body->AddComponent<SpiderHealthSystem>();
    c = root->AddComponent<SpiderController>();
    stab = root->AddComponent<Stabilizer>();
    c->bodyRigidbody = rb;
    c->airControlForce = 60.0f;
    c->movementForce = 100.0f;
    c->jumpForce = 10.0f;
    stab->targetRigidBody = rb;
    // Ground straight below, which makes the forward tangent +x.
    stab->closestGroundDirection = {0, -1};
    stab->groundMaxVelocity = 10.0f;
  }
  /// Velocity change of one physics step after `apply` (forces act over that step).
  Vector2 DeltaV(const std::function<void()>& apply) {
    // Steps the physics world alone and not the scene, so the controller's own frame work adds no
    // force to the measurement.
    Vector2 before = rb->velocity();
    apply();
    world.Step(engine::Time::fixedDeltaTime());
    return rb->velocity() - before;
  }
};
}  // namespace

TEST_F(BareFighter, ForwardMagnitudeIsTheProjectionWhenSmallElseTheSignedLength) {
  struct Case {
    Vector2 groundDir, input;
    float expected;
  } cases[] = {
      {{0, -1}, {0.05f, 1}, 0.05f},              // below 0.1: the projection itself
      {{0, -1}, {0.5f, 0.5f}, std::sqrt(0.5f)},  // otherwise the full length
      {{0, -1}, {-0.5f, 0.5f}, -std::sqrt(0.5f)},
      {{0, -1}, {0, 1}, 0.0f},
      {{0, 1}, {1, 0}, -1.0f},      // on a ceiling the tangent is -x
      {{-1, 0}, {0, 0.8f}, -0.8f},  // a wall on the left: tangent points down
  };
  for (const auto& k : cases) {
    // The tangent is the ground direction turned a quarter: (0, -1) gives (1, 0). Input (-0.5,
    // 0.5) projects to -0.5 on it, which is not small, so the result is the input's length 0.707
    // with that minus sign.
    stab->closestGroundDirection = k.groundDir;
    EXPECT_NEAR(c->GetForwardMagnitude(k.input), k.expected, 1e-5f) << k.input.x << "," << k.input.y;
  }
}

TEST_F(BareFighter, AirControlBrakesFourTimesHarderThanItAcceleratesAndSteersVerticallyOnlyWeightless) {
  struct Case {
    Vector2 input;
    float factor;
    bool weightless;
  } cases[] = {{{-1, 0}, 2.0f, false}, {{1, 0}, 0.5f, false}, {{0, 1}, 0.5f, false}, {{0, -1}, 0.5f, false},
               {{-1, 0}, 2.0f, true},  {{0, 1}, 0.5f, true},  {{0, -1}, 0.5f, true}};
  const Vector2 gravity{0, -98.1f};
  for (const auto& k : cases) {
    world.SetGravity(k.weightless ? Vector2{} : gravity);
    // Set again for every row, since the rightward motion decides the factor: input to the left
    // opposes it and gets 60 * 2 = 120 of force, the other inputs 60 * 0.5 = 30.
    rb->SetVelocity({3, 0});
    Vector2 dv = DeltaV([&] { c->AirControl(k.input); });
    // Takes out what gravity added in the step, leaving the control force alone.
    if (!k.weightless) dv -= gravity * engine::Time::fixedDeltaTime();
    const Vector2 expected = k.input * 60.0f * k.factor * engine::Time::fixedDeltaTime();
    EXPECT_NEAR(dv.x, expected.x, 1e-3f) << k.input.x << "," << k.input.y;
    EXPECT_NEAR(dv.y, k.weightless ? expected.y : 0.0f, 1e-3f) << k.input.x << "," << k.input.y;
  }
}

TEST_F(BareFighter, GroundDriveAddsTheItemAndOutfitFactors) {
  struct Case {
    bool speedUp;
    float factor;
  } cases[] = {{false, 2.0f}, {true, 6.0f}};
  for (const auto& k : cases) {
    // The boost outlasts this loop, so the boosted row has to come last. The factors are added:
    // item 1 + outfit 1 = 2, and boosted 5 + 1 = 6.
    if (k.speedUp) c->SpeedUp(10.0f);
    rb->SetVelocity({});
    Vector2 dv = DeltaV([&] { c->HandleGroundMovement({1, 0}); });
    EXPECT_NEAR(dv.x, 100.0f * k.factor * engine::Time::fixedDeltaTime(), 1e-3f);
  }
  EXPECT_FALSE(stab->stopping);
  // Too weak an input to drive with: the stabilizer is told to stop, which the full input above
  // did not do.
  c->HandleGroundMovement({0.3f, 0});
  EXPECT_TRUE(stab->stopping);
}

TEST_F(BareFighter, JumpAndWebShotSetTheirCooldowns) {
  Frames(1);
  const float now = engine::Time::time();
  c->Jump({});
  EXPECT_NEAR(c->jumpCooldown(), now + 0.8f, 1e-5f);
  EXPECT_FALSE(c->jumpQueued());
  // Straight away from the ground whatever the input.
  EXPECT_GT(rb->velocity().y, 0.0f);
  for (int n = 1; n <= 3; ++n) {
    c->DoubleJump({});
    EXPECT_EQ(c->doubleJumpCounter(), n);
    EXPECT_NEAR(c->doubleJumpCooldown(), now + 0.5f + 0.1f * n, 1e-5f);
    // The ground jump wait stays at 0.5 s however many webs were shot, and it replaces the longer
    // 0.8 s that Jump had set.
    EXPECT_NEAR(c->jumpCooldown(), now + 0.5f, 1e-5f);
  }
}

TEST_F(BareFighter, StunAndFreezeZeroTheMovementAndDropJumps) {
  c->OnMove({1, 0});
  EXPECT_TRUE(c->IsMoving());
  c->SetStunned(true);
  c->OnMove({1, 0});
  EXPECT_EQ(c->GetMoveDirection(), Vector2::zero());
  c->OnJump(true);
  EXPECT_FALSE(c->jumpQueued());
  EXPECT_FALSE(c->doubleJumpQueued());
  c->SetStunned(false);
  // Sets the flag directly, so the body stays dynamic and only the input rule is tested.
  c->freeze = true;
  c->OnMove({0, 1});
  EXPECT_FALSE(c->IsMoving());
}

TEST_F(BareFighter, SecondSpeedUpEndsWhenTheFirstWasDue) {
  c->SpeedUp(10.0f);
  Seconds(5.0f);
  c->SpeedUp(10.0f);
  EXPECT_FLOAT_EQ(c->movementForceMultipliByTakeItem, 5.0f);
  // Now at 10.1 s. The first boost's end at 10 s clears the second as well, which by itself would
  // last until 15 s.
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(c->movementForceMultipliByTakeItem, 1.0f);
  EXPECT_FLOAT_EQ(c->jumpForceMultipliByTakeItem, 1.0f);
}

TEST_F(BareFighter, ImmortalityRestartsAndEnds) {
  c->SetImmortal(1.0f);
  Seconds(0.5f);
  c->SetImmortal(1.0f);  // a new one replaces the pending end
  // At 1.3 s the first end, due at 1.0 s, has passed without effect; the second falls at 1.5 s,
  // before the last check at 1.6 s.
  Seconds(0.8f);
  EXPECT_TRUE(c->IsImmortal());
  Seconds(0.3f);
  EXPECT_FALSE(c->IsImmortal());
}

TEST_F(BareFighter, DistanceCountSkipsTheSpawnPosition) {
  rb->transform().SetPosition({100, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(c->stat->moveUnit, 0.0f);
  // A move of (3, 4) adds its length 5, while the first position seen, 100 from the origin, added
  // nothing.
  rb->transform().SetPosition({103, 4});
  Frames(1);
  EXPECT_NEAR(c->stat->moveUnit, 5.0f, 1e-3f);
}
