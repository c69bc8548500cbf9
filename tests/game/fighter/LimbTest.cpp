/*
 * Checks how a fighter's limbs move, take hits and are drawn. The motor tests use a single hinge
 * without gravity and mostly call the motor directly; the others use a whole fighter settled on
 * the floor, find its limbs by path or component, and set flags such as `dead` by hand to reach a
 * state without playing it out. A hit is one shared record that the limb changes in place, so the
 * tests read the scaled damage and force back from the record they sent.
 */
#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RelativeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "game/fighter/HingeSpringToTarget.h"
#include "game/fighter/LimbLine.h"
#include "game/fighter/SpiderFreePartPhysic.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderPart.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;
using engine::Vector2;

namespace {
// A limb hinged to a static base. With gravity off, the motor is what turns the limb, so its angle
// shows the motor's work alone.
struct MotorFixture : FighterTest {
  engine::HingeJoint2D* hinge = nullptr;
  engine::GameObject* limb = nullptr;
  HingeSpringToTarget* motor = nullptr;
  void SetUp() override {
    world.SetGravity({0, 0});
    engine::Scene::BuildScope b(scene);
    engine::GameObject* base = scene.CreateGameObject("Base");
    base->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    limb = scene.CreateGameObject("Limb", base);
    auto* rb = limb->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(1);
    rb->SetAngularDrag(3);
    hinge = base->AddComponent<engine::HingeJoint2D>();
    hinge->SetConnectedBody(rb);
    motor = limb->AddComponent<HingeSpringToTarget>();
    // The hinge sits on the base and the motor on the limb, so the motor has to be given its hinge
    // explicitly.
    motor->hingeJoint2D = hinge;
  }
};
}  // namespace

TEST_F(MotorFixture, TorqueGrowsWithTheRemainingAngleAndTheMotorStopsNearTheTarget) {
  Frames(1);
  ASSERT_TRUE(hinge->useMotor());
  struct Case {
    // Torque is 500 times the remaining angle over 360, taken the short way round: 90 degrees give
    // 125 and 20 give about 27.8. The sign of the speed is the direction. From -360, read as 0, to
    // 270 the short way is 90 degrees clockwise, hence -200.
    float limbAngle, wanted, speed, torque;
  } cases[] = {
      {10, 100, 200, 500 * 90 / 360.0f},   // counter-clockwise
      {100, 10, -200, 500 * 90 / 360.0f},  // clockwise
      {-30, 20, 200, 500 * 50 / 360.0f},   // a negative angle is read as 330
      {350, 10, 200, 500 * 20 / 360.0f},   // across 0
      {12, 10, 0, 500 * 2 / 360.0f},       // within 5 degrees: stopped
      {0, 90, 200, 500 * 90 / 360.0f},     // exactly 0 is still driven
      {-360, 270, -200, 500 * 90 / 360.0f},
  };
  for (const auto& k : cases) {
    // The angle is set and the motor updated without a frame between them, so physics cannot turn
    // the limb away from the case's angle.
    limb->transform().SetLocalRotation(k.limbAngle);
    motor->UpdateMotor(k.wanted);
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, k.speed) << k.limbAngle << "->" << k.wanted;
    EXPECT_NEAR(hinge->motor().maxMotorTorque, k.torque, 1e-3f) << k.limbAngle << "->" << k.wanted;
  }
}

TEST_F(MotorFixture, WantedAngleFollowsTheTargetNodeWithOffsetOrTheFixedAngle) {
  motor->targetAngle = 42;
  EXPECT_FLOAT_EQ(motor->WantedAngle(), 42);
  engine::GameObject* target = scene.CreateGameObject("Target");
  target->transform().SetLocalRotation(-30);
  motor->targetTransform = target;
  motor->angleOffset = 10;
  Frames(1);  // recorded once first active
  // -30 + 10 = -20, which is returned as 340: the wanted angle is brought into the range of one
  // positive turn.
  EXPECT_FLOAT_EQ(motor->WantedAngle(), 340);
}

TEST_F(MotorFixture, TheLimbTurnsToTheWantedAngle) {
  motor->targetAngle = 60;
  Seconds(1.0f);
  // The motor stops within 5 degrees of its target, so the limb may come to rest a little short of
  // 60 and the tolerance must be wider than that.
  EXPECT_NEAR(limb->transform().localRotation(), 60, 6);
}

TEST_F(FighterTest, HeadShotsScaleDamageAndPassLessForce) {
  SpiderController* victim = SettledOnFloor();
  SpiderController* shooter = Spawn({100, 0});
  Frames(1);
  struct Case {
    const char* limb;
    bool head;
    float damage;
  } cases[] = {{"Body/Head", true, 30}, {"Body/Leg0Thigh", false, 20}};
  for (const auto& k : cases) {
    engine::Transform* t = victim->transform().Find(k.limb);
    ASSERT_NE(t, nullptr) << k.limb;
    auto* part = t->gameObject().GetComponent<SpiderPart>();
    auto* limbBody = t->gameObject().GetComponent<engine::Rigidbody2D>();
    // Full health before each hit lets both cases compare with 100: the head shot leaves 70 and
    // the leg shot 80.
    victim->RestoreHealth(100);
    // One hit per limb: a record id deals damage once per frame.
    auto hit = MakeDamageInformation(std::string("hit ") + k.limb, 20, {50, 0});
    // The flag starts as the opposite of the expected result, so the later check can pass only if
    // the limb has overwritten it.
    hit->critical = !k.head;  // what the sender set does not count
    const int headshots = shooter->stat->headshot;
    // Taken just before the hit, so the difference below is the hit's own push: 50 / mass for the
    // limb, although the record carries on only 50 * 0.4 = 20.
    const Vector2 v0 = limbBody->velocity();
    part->Damage(hit, shooter);
    EXPECT_FLOAT_EQ(hit->damage, k.damage) << k.limb;
    EXPECT_EQ(hit->critical, k.head) << k.limb;
    EXPECT_FLOAT_EQ(hit->force.x, 20) << k.limb;  // 40 % goes on
    EXPECT_EQ(shooter->stat->headshot, headshots + (k.head ? 1 : 0));
    EXPECT_FLOAT_EQ(victim->health->CurrentHealth(), 100 - k.damage);
    // The limb itself takes the full impulse.
    EXPECT_NEAR((limbBody->velocity() - v0).x, 50 / limbBody->mass(), 1e-2f) << k.limb;
  }
}

TEST_F(FighterTest, HitsOnAnImmortalOrDeadFighterChangeNothing) {
  SpiderController* victim = SettledOnFloor();
  auto* part = victim->transform().Find("Body/Head")->gameObject().GetComponent<SpiderPart>();
  auto* rb = part->GetComponent<engine::Rigidbody2D>();
  victim->RestoreHealth(100);
  victim->SetImmortal(5);
  // Round 0 tests an immortal fighter and round 1 a dead one. Damage stays 20 and force 50, so
  // even the head's scaling is not applied to a refused hit.
  for (int k = 0; k < 2; ++k) {
    auto hit = MakeDamageInformation("hit", 20, {50, 0});
    const Vector2 v0 = rb->velocity();
    if (k == 0) part->Impact(hit, nullptr);  // knock-back is blocked by immortality only
    part->Damage(hit, nullptr);
    EXPECT_EQ(rb->velocity(), v0);
    EXPECT_FLOAT_EQ(hit->damage, 20);
    EXPECT_FLOAT_EQ(hit->force.x, 50);
    EXPECT_FLOAT_EQ(victim->GetHealthPercent(), 100);
    // Immortality must end here, or the second round would pass because of it and not because of
    // the dead flag.
    victim->StopImmortal();
    victim->health->dead = true;  // second round: dead, not immortal
  }
}

TEST_F(FighterTest, LimbsHandItemsToTheFighterOnlyWhenItMayTakeThem) {
  SpiderController* s = SettledOnFloor();
  auto* part = s->transform().Find("Body/Leg1Thigh/Leg1Shin")->gameObject().GetComponent<SpiderPart>();
  EXPECT_FALSE(part->CanTakeItem());
  s->canTakeItem = true;
  EXPECT_TRUE(part->CanTakeItem());
  // The item is given to a shin, but the effect appears on the fighter itself.
  part->TakeItem(ItemType::Immortal);
  EXPECT_TRUE(s->IsImmortal());
  EXPECT_EQ(part->Spider(), s);
  EXPECT_FALSE(part->IsMain());
}

TEST_F(FighterTest, LooseHandsAreHeldOnlyWhileStandingStillAlive) {
  SpiderController* s = SettledOnFloor();
  std::vector<engine::RelativeJoint2D*> holds;
  for (auto* loose : s->GetComponentsInChildren<SpiderFreePartPhysic>())
    if (loose->relative) holds.push_back(loose->relative.get());
  ASSERT_EQ(holds.size(), 4u);  // both bones of both arms
  struct Case {
    Vector2 move;
    // A move of 0.05 still counts as standing, while 1 lets the arms go. Being dead lets them go
    // even without movement.
    bool dead, held;
  } cases[] = {
      {{0, 0}, false, true}, {{1, 0}, false, false}, {{0.05f, 0}, false, true}, {{0, 0}, true, false}};
  for (const auto& k : cases) {
    s->health->dead = k.dead;
    s->OnMove(k.move);
    Frames(1);
    for (auto* hold : holds) EXPECT_EQ(hold->enabled(), k.held) << k.move.x << " dead " << k.dead;
  }
}

// A held arm goes back to the pose it was built in. One that swung more than a whole turn round
// its shoulder while the fighter moved goes back the short way instead of unwinding the turn.
TEST_F(FighterTest, AHeldArmReturnsToItsRestPoseTheShortWay) {
  SpiderController* s = SettledOnFloor();
  engine::Rigidbody2D* body = s->bodyRigidbody;
  SpiderFreePartPhysic* upper = nullptr;
  for (auto* loose : s->GetComponentsInChildren<SpiderFreePartPhysic>())
    if (loose->gameObject().name == "WebArmUpper") upper = loose;
  ASSERT_NE(upper, nullptr);
  auto* bone = upper->GetComponent<engine::Rigidbody2D>();
  // The difference is deliberately not wrapped to one turn, so a full extra turn of the arm shows
  // up as 360 more degrees.
  auto relative = [&] { return bone->rotation() - body->rotation(); };
  EXPECT_NEAR(engine::Mathf::DeltaAngle(upper->restAngle, relative()), 0.0f, 10.0f);

  s->OnMove({1, 0});  // moving lets go of the arm
  Frames(1);
  // 430 degrees past the rest angle looks the same as 70 past it, but holds one whole turn that
  // could be unwound by mistake.
  const float wound = upper->restAngle + 360.0f + 70.0f;
  upper->transform().SetRotation(body->rotation() + wound);  // the lower arm and hand come along
  // The arm starts without spin, so the distance measured below comes from the hold.
  bone->SetAngularVelocity(0.0f);
  s->OnMove({0, 0});
  float travelled = 0.0f;
  float last = relative();
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    // Adds up the movement frame by frame. The final angle alone could not tell the two ways
    // apart, because DeltaAngle ignores whole turns; unwinding would add up to about 430 degrees.
    travelled += std::fabs(relative() - last);
    last = relative();
  }
  EXPECT_NEAR(engine::Mathf::DeltaAngle(upper->restAngle, relative()), 0.0f, 10.0f) << relative();
  EXPECT_LT(travelled, 150.0f);  // about the 70 degrees back, not a turn and 70
}

// The drawn line follows its nodes every frame, drops a node that is gone, and keeps drawing
// when its renderer is replaced by a new one.
TEST_F(FighterTest, ALimbLineFollowsItsNodesAndAReplacedRenderer) {
  engine::GameObject* a = scene.CreateGameObject("A");
  engine::GameObject* b = scene.CreateGameObject("B");
  engine::GameObject* drawn = scene.CreateGameObject("Line");
  auto* line = drawn->AddComponent<engine::LineRenderer>();
  auto* limb = drawn->AddComponent<LimbLine>();
  limb->nodes = {a, b};
  a->transform().SetPosition({1, 2});
  b->transform().SetPosition({3, 4});
  Frames(1);
  ASSERT_EQ(line->GetPositions().size(), 2u);
  EXPECT_EQ(line->GetPositions()[1], (Vector2{3, 4}));
  b->transform().SetPosition({5, 6});
  Frames(1);
  EXPECT_EQ(line->GetPositions()[1], (Vector2{5, 6}));
  scene.Destroy(a);
  scene.Destroy(line);
  // One frame passes with no renderer on the object, which the LimbLine has to survive before it
  // can pick up the new one.
  Frames(1);
  auto* fresh = drawn->AddComponent<engine::LineRenderer>();
  Frames(1);
  // Node `a` was destroyed, so `b` moves up to index 0 and is the only point drawn.
  ASSERT_EQ(fresh->GetPositions().size(), 1u);
  EXPECT_EQ(fresh->GetPositions()[0], (Vector2{5, 6}));
}
