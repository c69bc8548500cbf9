/*
 * Checks how a body finds the ground around it and how the forces that hold it there react. The
 * fixture puts a body of mass 1 at (0, 8), and each test adds box pieces on the world layer. Some
 * tests run the ground check by hand, then read the direction, height and grounded flag it leaves
 * on the stabilizer, or pass them to the next stage. That order matters, since the later stages
 * work from the last check. The remaining tests run whole frames or fixed steps, where the
 * stabilizer does its own checking.
 */
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;
using engine::Vector2;

namespace {
// A stabilizer on one body in zero gravity, with hand-placed ground pieces.
struct StabilizerFixture : FighterTest {
  Stabilizer* stab = nullptr;
  SpiderController* c = nullptr;
  engine::Rigidbody2D* rb = nullptr;
  int worldLayer = engine::LayerMask::NameToLayer("World");

  void SetUp() override {
    world.SetGravity({0, 0});
    engine::Scene::BuildScope b(scene);
    engine::GameObject* root = scene.CreateGameObject("Bare");
    engine::GameObject* body = scene.CreateGameObject("Body", root);
    // A rotation of 90 is the upright pose over a floor: the first test expects a zero offset for
    // it. A floor piece with its top at y = 0 is then 8 below the centre.
    body->transform().SetPositionAndRotation({0, 8}, 90);
    rb = body->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(1.0f);
    body->AddComponent<SpiderHealthSystem>();
    c = root->AddComponent<SpiderController>();
    stab = root->AddComponent<Stabilizer>();
    c->bodyRigidbody = rb;
    stab->targetRigidBody = rb;
    stab->worldLayers = engine::LayerMask::Of(worldLayer);
    stab->groundedCheckRadius = 14;
    stab->targetHeight = 7.5f;
    stab->heightOffsetTolerance = 4;
    stab->groundMaxVelocity = 50;
    stab->maxIdleVelocity = 5;
    stab->rotationForce = 10;
  }
  // Takes the centre and the full size, so {0, -5} with {100, 10} spans y from -10 to 0.
  engine::BoxCollider2D* Piece(Vector2 center, Vector2 size, bool trigger = false) {
    engine::GameObject* o = scene.CreateGameObject("Piece");
    o->SetLayer(worldLayer);
    o->transform().SetPosition(center);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  // Runs the ground check alone, without a frame, so a test sees its result before any force has
  // moved the body.
  void Check() { stab->GroundCheck(*rb, stab->groundedCheckRadius, stab->worldLayers); }
};
}  // namespace

TEST_F(StabilizerFixture, OnAFloorTheGroundIsBelowAndAnUprightBodyHasNoOffset) {
  Piece({0, -5}, {100, 10});
  Check();
  EXPECT_TRUE(stab->grounded);
  EXPECT_NEAR(stab->closestGroundDirection.x, 0, 1e-4f);
  EXPECT_NEAR(stab->closestGroundDirection.y, -1, 1e-4f);
  EXPECT_NEAR(stab->heightFromGround(), 8, 0.15f);  // less the polygon skin
  stab->FixRotation(*rb, stab->closestGroundDirection, stab->rotationForce);
  EXPECT_NEAR(stab->currentRotationOffset, 0, 1e-3f);
}

TEST_F(StabilizerFixture, UnderACeilingTheOffsetIsZeroSoTheFighterCountsAsUpright) {
  Piece({0, 17}, {100, 10});  // underside at y = 12, 4 above the centre
  rb->SetRotation(10.0f);     // tilted far from any floor pose
  Check();
  ASSERT_TRUE(stab->grounded);
  EXPECT_NEAR(stab->closestGroundDirection.y, 1, 1e-4f);
  stab->FixRotation(*rb, stab->closestGroundDirection, stab->rotationForce);
  EXPECT_FLOAT_EQ(stab->currentRotationOffset, 0);  // target angle -90 is outside [0, 360)
  EXPECT_TRUE(c->IsStandingUpright());
}

TEST_F(StabilizerFixture, TriggersAloneLeaveTheFighterUngroundedAndTheDirectionUnchanged) {
  Piece({0, -5}, {100, 10}, true);
  // Both values are set to what a check over this floor would not give. The flag must be rewritten
  // to false, while the direction must survive a check that finds nothing solid.
  stab->closestGroundDirection = {1, 0};
  stab->grounded = true;
  Check();
  EXPECT_FALSE(stab->grounded);
  EXPECT_EQ(stab->closestGroundDirection, Vector2(1, 0));
}

TEST_F(StabilizerFixture, TheEleventhOverlappingColliderIsNotSeen) {
  // Ten pieces at the edge of the search circle, then the nearest one, made last.
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees spread the ten pieces evenly around the body, from 0 to 324.
    const float a = static_cast<float>(i) * 36.0f * engine::Deg2Rad;
    Piece(Vector2(0, 8) + Vector2(std::cos(a), std::sin(a)) * 14.0f, {2, 2});
  }
  engine::BoxCollider2D* nearest = Piece({0, 5}, {2, 2});
  Check();
  EXPECT_NE(stab->lastClosestGroundCollider(), nearest);
  // The ring pieces are centred 14 away and reach inward by at most the half diagonal, about 1.41,
  // so they start beyond 12.5. The piece made last has its top at y = 6 and would give a height of
  // about 2.
  EXPECT_GT(stab->heightFromGround(), 11.0f);
}

TEST_F(StabilizerFixture, GroundCapOnAMovingPlatformAllowsThePlatformsSpeedOnTop) {
  // A platform moving right at 2 under the body; the tracker follows it.
  engine::GameObject* p = scene.CreateGameObject("Platform");
  p->SetLayer(worldLayer);
  p->transform().SetPosition({0, -5});
  p->AddComponent<engine::BoxCollider2D>()->SetSize({400, 10});
  auto* platform = p->AddComponent<engine::Rigidbody2D>();
  platform->SetBodyType(engine::RigidbodyType2D::Kinematic);
  platform->SetVelocity({2, 0});
  stab->groundTracker = kGroundTrackerTemplate;
  // A speed over the cap goes halfway to it in one call: 100 with a cap of 52 ends at 76, and -100
  // with a cap of -48 ends at -74.
  struct Case {
    float vx, expected;
  } cases[] = {
      {100, (100 + 52) / 2.0f},    // with the platform: toward 50 + 2
      {-100, (-100 - 48) / 2.0f},  // against it: toward 50 - 2
      {30, 30},                    // under the cap: untouched
  };
  for (const auto& k : cases) {
    Check();
    ASSERT_TRUE(stab->grounded);
    // Set afresh for every case, because the limit changed the velocity in the case before.
    rb->SetVelocity({k.vx, 0});
    // The ground's own velocity has to be known before the limit is applied, as the cap is centred
    // on it.
    stab->TrackGround();
    EXPECT_NEAR(stab->GetGroundVelocity().x, 2, 1e-3f);
    stab->LimitGroundVelocity();
    EXPECT_NEAR(rb->velocity().x, k.expected, 1e-3f) << k.vx;
  }
}

TEST_F(StabilizerFixture, HeightHoldOnlyPullsDown) {
  Piece({0, -5}, {100, 10});
  // The target height is 7.5 over a floor at y = 0. A body at 11 is too high and is pulled, 7.6 is
  // within the tolerance, and 6 is too low but gets no push upward.
  struct Case {
    float y;
    bool pulled;
  } cases[] = {{11.0f, true}, {7.6f, false}, {6.0f, false}};
  stab->drownForce = 100;
  for (const auto& k : cases) {
    rb->transform().SetPosition({0, k.y});
    rb->SetVelocity({});
    Check();
    stab->StickToGround(*rb, stab->closestGroundDirection, stab->targetHeight, stab->heightOffsetTolerance,
                        stab->drownForce);
    // The pull is a force, so it shows in the velocity only once the world has been stepped.
    world.Step(engine::Time::fixedDeltaTime());
    if (k.pulled)
      EXPECT_LT(rb->velocity().y, -1.0f) << k.y;
    else
      EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-4f) << k.y;
  }
}

TEST_F(StabilizerFixture, ADeadFighterIsPressedDownAndAFrozenOneIsLeftAlone) {
  Piece({0, -5}, {100, 10});
  c->health->dead = true;
  Frames(1);
  EXPECT_LT(rb->velocity().y, -50.0f);
  c->health->dead = false;
  rb->SetVelocity({});
  c->freeze = true;
  // The floor is still within the search radius, so a ground check in the next frame would turn
  // this back to true.
  stab->grounded = false;
  Frames(1);
  EXPECT_FALSE(stab->grounded);  // no ground check while frozen
}

TEST_F(StabilizerFixture, DeflectKnockStunsForAQuarterSecond) {
  stab->gravitiyScaleMidAir = 1.5f;
  stab->AbsorbDeflect({1, 0});
  EXPECT_TRUE(stab->stunned());
  EXPECT_FLOAT_EQ(rb->gravityScale(), 1.5f);
  EXPECT_NEAR(rb->velocity().x, 13.0f, 1e-3f);  // impulse force x 13 on mass 1
  // The two waits bracket the quarter second: still stunned at 0.2 s, free again by 0.3 s.
  Seconds(0.2f);
  EXPECT_TRUE(stab->stunned());
  Seconds(0.1f);
  EXPECT_FALSE(stab->stunned());
}

namespace {
// Asks, during a physics step, what the health system's stuck watch asks: the stabilizer's
// answer and the upward ray's.
struct StuckProbe : engine::Component {
  Stabilizer* stab = nullptr;
  // `known` tells whether the ground check could answer at all, so a plain false in `inside` is
  // not mistaken for a missing answer.
  bool known = false, inside = false, ray = false;
  void FixedUpdate() override {
    const Vector2 p = transform().position();
    known = stab->CentreInsideFromGroundCheck(p, stab->worldLayers, 0.01f, inside);
    ray = static_cast<bool>(engine::Physics2D::Raycast(p, Vector2::up(), 0.01f, stab->worldLayers));
  }
};
}  // namespace

// The stuck watch takes its answer from the ground check's one overlap, and it is the ray's.
TEST_F(StabilizerFixture, TheStuckWatchAnswersFromTheGroundCheckAsTheUpwardRayWould) {
  // The ceiling's underside is at 13.005 - 5 = 8.005, only 0.005 above the centre and so within
  // the 0.01 reach. The trigger counts as inside here, although a trigger does not make the
  // fighter grounded.
  struct Case {
    const char* what;
    Vector2 center, size;
    bool trigger, inside;
  } cases[] = {
      {"centre inside a block", {0, 8}, {10, 10}, false, true},
      {"a ceiling just above the centre", {0, 13.005f}, {10, 10}, false, true},
      {"inside a trigger on the world layer", {0, 8}, {4, 4}, true, true},
      {"standing over a floor", {0, -5}, {100, 10}, false, false},
  };
  for (const Case& k : cases) {
    engine::BoxCollider2D* piece = Piece(k.center, k.size, k.trigger);
    auto* probe = rb->gameObject().AddComponent<StuckProbe>();
    probe->stab = stab;
    // No check is made by hand: the answer has to come from the ground check that runs within this
    // step.
    scene.FixedStep();
    EXPECT_TRUE(probe->known) << k.what;
    EXPECT_EQ(probe->inside, k.inside) << k.what;
    EXPECT_EQ(probe->ray, k.inside) << k.what;
    engine::Destroy(probe);
    engine::Destroy(&piece->gameObject());
    // A tick of zero length lets the destroyed probe and piece go before the next case, without
    // moving time on.
    scene.Tick(0.0f);
    // The step may have moved the body, and each case is laid out around a centre at (0, 8).
    rb->SetPosition({0, 8});
    rb->SetVelocity({0, 0});
  }
}
