/*
 * Checks which collision and trigger hooks components receive, how often and with what data, as
 * bodies land, leave, get switched off or change layers. The fixture supplies a ground without a
 * body and a counter on it; tests drop balls or boxes, step the scene and compare the counts on
 * both sides of a contact. Counters add up over a whole test, so some checks compare against a
 * value saved earlier. Contacts cut between steps still have to deliver their exits by the end of
 * the next tick.
 */
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;
using engine::testing::PhysicsTest;

namespace {
// Counts each of the six hooks and copies the latest collision, so a test can read it after the
// step has finished. The onEnter callback runs last, when the count and the copy already include
// the current contact; a callback may therefore use self.enter as the number of this landing.
struct HookCounter : Component {
  int enter = 0, stay = 0, exit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  Collision2D last;
  Collider2D* lastTrigger = nullptr;
  int* exitsOut = nullptr;  // outlives the component
  std::function<void(HookCounter&, Collision2D&)> onEnter;
  void OnCollisionEnter(Collision2D& c) override {
    ++enter;
    last = c;
    if (onEnter) onEnter(*this, c);
  }
  void OnCollisionStay(Collision2D&) override { ++stay; }
  void OnCollisionExit(Collision2D& c) override {
    ++exit;
    if (exitsOut) ++*exitsOut;
    last = c;
  }
  void OnTriggerEnter(Collider2D& o) override {
    ++triggerEnter;
    lastTrigger = &o;
  }
  void OnTriggerStay(Collider2D&) override { ++triggerStay; }
  void OnTriggerExit(Collider2D&) override { ++triggerExit; }
};

// Members are initialised in the order they are declared, after the PhysicsTest base, so ground
// has to stay above groundHooks, which is added to its object.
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
  EXPECT_TRUE(ball->IsTouching(*ground));
  EXPECT_TRUE(ground->IsTouchingLayers(LayerMask::GetMask("Default")));
  EXPECT_FALSE(ball->IsTouchingLayers(LayerMask::GetMask("Player")));
  // The landing as the ball saw it: the other side is the ground, the normal points up at it.
  EXPECT_EQ(hooks->last.collider, ground);
  EXPECT_EQ(hooks->last.otherRigidbody, ball);
  // The ground has no body, so the other side's body is null while its collider is set.
  EXPECT_EQ(hooks->last.rigidbody, nullptr);
  ASSERT_GE(hooks->last.contactCount(), 1);
  EXPECT_NEAR(hooks->last.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_GT(hooks->last.relativeVelocity.y, 0.0f);  // ground minus ball, taken as it fell

  // Saved before the lift, because the step that reports the exit must not count one more stay.
  int stays = hooks->stay;
  ball->SetPosition({0, 100});
  Steps(1);
  EXPECT_EQ(hooks->exit, 1);
  EXPECT_EQ(groundHooks->exit, 1);
  EXPECT_EQ(hooks->stay, stays);
  EXPECT_FALSE(ball->IsTouching(*ground));
}

TEST_F(ContactHooksTest, TriggersReportEnterStayExitToBothSidesAndPushNothing) {
  auto* zone = Object("Zone", {0, 30})->AddComponent<BoxCollider2D>();
  // Centred on y = 30 and 20 high, the zone spans 20 to 40; the ball starts above it at 60 and has
  // to cross it all.
  zone->SetSize({40, 20});
  zone->SetIsTrigger(true);
  auto* zoneHooks = zone->gameObject().AddComponent<HookCounter>();
  Rigidbody2D* ball = Ball({0, 60}, 2);
  auto* hooks = ball->gameObject().AddComponent<HookCounter>();
  Steps(120);  // falls through the zone onto the ground
  EXPECT_EQ(zoneHooks->triggerEnter, 1);
  EXPECT_EQ(zoneHooks->triggerExit, 1);
  EXPECT_GT(zoneHooks->triggerStay, 2);
  EXPECT_EQ(hooks->triggerEnter, 1);
  EXPECT_EQ(hooks->lastTrigger, zone);
  EXPECT_EQ(zoneHooks->lastTrigger, ball->GetComponent<CircleCollider2D>());
  // A trigger contact must not arrive as a collision as well.
  EXPECT_EQ(zoneHooks->enter, 0);
  EXPECT_NEAR(ball->position().y, 2.0f, 0.2f);  // the trigger did not hold it up
  EXPECT_EQ(hooks->enter, 1);                   // the ground did
}

TEST_F(ContactHooksTest, DisablingOrDeactivatingEndsContactsWithExit) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody2D&)> cut;
    // Whether the ball's own counter still gets the exit. It does while its object stays active,
    // but not once the object is deactivated or destroyed; the ground hears it in every case.
    bool ballHears;
  };
  std::vector<Case> cases = {
      {"collider disabled", [](Rigidbody2D& b) { b.GetComponent<CircleCollider2D>()->SetEnabled(false); },
       true},
      {"body not simulated", [](Rigidbody2D& b) { b.SetSimulated(false); }, true},
      {"object deactivated", [](Rigidbody2D& b) { b.gameObject().SetActive(false); }, false},
      {"object destroyed", [](Rigidbody2D& b) { Destroy(&b.gameObject()); }, false},
  };
  float x = -150;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The balls stand at x = -90, -30, 30 and 90, too far apart to touch each other. With radius 5
    // at height 6, each starts one unit above the ground and lands within the ten steps.
    Rigidbody2D* ball = Ball({x += 60, 6}, 5);
    auto* hooks = ball->gameObject().AddComponent<HookCounter>();
    int ballExits = 0;
    // The count lives in the test because the last case destroys the component that would hold it.
    hooks->exitsOut = &ballExits;
    int groundExits = groundHooks->exit;
    Steps(10);
    ASSERT_EQ(hooks->enter, 1);
    c.cut(*ball);
    scene.Tick(0);  // exits of changes made outside a step come before the frame ends
    EXPECT_EQ(groundHooks->exit, groundExits + 1);
    EXPECT_EQ(ballExits, c.ballHears ? 1 : 0);
    Steps(2);
    // Later steps must not report the same exit again.
    EXPECT_EQ(groundHooks->exit, groundExits + 1);
  }
}

TEST_F(ContactHooksTest, HooksOfAChildColliderAlsoReachTheObjectWithTheBody) {
  Rigidbody2D* body = Box({0, 30}, {4, 4}, "Body");
  auto* bodyHooks = body->gameObject().AddComponent<HookCounter>();
  // The foot has no body of its own, so its collider belongs to the parent's body. It hangs below
  // the box and reaches the ground first.
  GameObject* foot = Object("Foot", {0, 20}, &body->gameObject());
  foot->AddComponent<CircleCollider2D>()->SetRadius(2);
  auto* footHooks = foot->AddComponent<HookCounter>();
  Steps(90);
  EXPECT_EQ(footHooks->enter, 1);
  EXPECT_EQ(bodyHooks->enter, 1);
  // Even on the body's object, the collision names the child's collider that touched, not the
  // body's own box.
  EXPECT_EQ(bodyHooks->last.otherCollider, foot->GetComponent<CircleCollider2D>());
  EXPECT_EQ(bodyHooks->last.otherRigidbody, body);
  EXPECT_EQ(bodyHooks->last.gameObject, &ground->gameObject());
}

TEST_F(ContactHooksTest, HooksMayDestroyAndCreateBodiesWhileContactsAreDelivered) {
  // Every ball that lands destroys itself and drops two new ones (up to a limit); the ground
  // switches off every third ball first, from its own hook of the same contact.
  int made = 0;
  // A std::function rather than a plain lambda, so that the hook set inside can call drop again.
  // Hooks hold made and drop by reference, so both must outlive the ticks below.
  std::function<void(Vector2)> drop = [&](Vector2 at) {
    Rigidbody2D* b = Ball(at, 2);
    ++made;
    auto* h = b->gameObject().AddComponent<HookCounter>();
    h->onEnter = [&](HookCounter& self, Collision2D&) {
      Vector2 p = self.transform().position();
      // The running callback is stored in the component being destroyed, so the object has to last
      // until the hook returns.
      Destroy(&self.gameObject());
      // Four balls start the run and each landing adds two while the limit is not reached, so 18
      // such landings bring the total to 4 + 2 * 18 = 40.
      if (made < 40) {
        drop(p + Vector2{-10, 20});
        drop(p + Vector2{10, 20});
      }
    };
  };
  groundHooks->onEnter = [&](HookCounter& self, Collision2D& c) {
    // The ground's counter has already counted this contact, so landings 3, 6, 9 and so on are
    // picked. A body switched off here is still in the middle of having its contact delivered.
    if (c.rigidbody && self.enter % 3 == 0) c.rigidbody->gameObject().SetActive(false);
  };
  for (int i = 0; i < 4; ++i) drop({-60.0f + 40.0f * static_cast<float>(i), 10});
  for (int i = 0; i < 240; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_GE(made, 40);
  EXPECT_GT(groundHooks->enter, 10);
  // Each contact that began must also have ended, even where its ball was destroyed or switched
  // off during delivery.
  EXPECT_EQ(groundHooks->enter, groundHooks->exit);
}

TEST_F(ContactHooksTest, IgnoreCollisionLetsOnePairPassThrough) {
  Rigidbody2D* ghost = Ball({0, 20}, 3, "Ghost");
  Rigidbody2D* solid = Ball({20, 20}, 3, "Solid");
  auto* ghostCollider = ghost->GetComponent<CircleCollider2D>();
  Physics2D::IgnoreCollision(*ghostCollider, *ground);
  // Asked with the two colliders swapped, since the pair has no order.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(*ground, *ghostCollider));
  Steps(60);
  EXPECT_LT(ghost->position().y, -5.0f);
  EXPECT_NEAR(solid->position().y, 3.0f, 0.2f);

  // Ignoring a pair that touches ends the contact; restoring it lets them meet again.
  auto* hooks = solid->gameObject().AddComponent<HookCounter>();
  // The counter was added while the ball already rested on the ground, so that first landing is
  // not in its enter count; the single enter checked further down comes from the second landing.
  Physics2D::IgnoreCollision(*solid->GetComponent<CircleCollider2D>(), *ground);
  Steps(2);
  EXPECT_EQ(hooks->exit, 1);
  Physics2D::IgnoreCollision(*solid->GetComponent<CircleCollider2D>(), *ground, false);
  // The ball has begun to sink while the pair was ignored, so it is put back above the ground and
  // stopped before it falls again.
  solid->transform().SetPosition({20, 10});
  solid->SetVelocity({});
  Steps(60);
  EXPECT_EQ(hooks->enter, 1);
  EXPECT_NEAR(solid->position().y, 3.0f, 0.2f);
}

TEST_F(ContactHooksTest, LayerMatrixAndLayerChangesDecideWhoCollides) {
  // Remains on "WorldOnly" fall through fighters but land on the world.
  Rigidbody2D* fighter = Box({0, 5}, {20, 10}, "Fighter");
  fighter->gameObject().SetLayer(LayerMask::NameToLayer("Player"));
  // A static fighter stays in place, with its top at y = 5 + 10 / 2 = 10. A limb of radius 2 then
  // rests at 12 on it, and at 2 on the ground.
  fighter->SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D* limb = Ball({0, 30}, 2, "Limb");
  limb->gameObject().SetLayer(LayerMask::NameToLayer("Player"));
  Steps(60);
  EXPECT_NEAR(limb->position().y, 12.0f, 0.3f);  // on the fighter
  // The limb is resting on the fighter at this moment, so the new layer must also end a contact
  // that already exists.
  limb->gameObject().SetLayer(LayerMask::NameToLayer("WorldOnly"));
  Steps(60);
  EXPECT_NEAR(limb->position().y, 2.0f, 0.3f);  // through it, on the ground

  // Layer pairs have no order either: the check below asks with the two swapped. The limb lying on
  // the ground has to fall through from here on.
  Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("WorldOnly"), LayerMask::NameToLayer("World"));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(LayerMask::NameToLayer("World"),
                                                 LayerMask::NameToLayer("WorldOnly")));
  Steps(30);
  EXPECT_LT(limb->position().y, -5.0f);
}

namespace {
// Classes that have only some contact hooks, in different ways: directly, through a base,
// privately, or beside an overload. Each must see exactly what a class with every hook sees.
struct OnlyCollisionEnter : Component {
  int n = 0;
  void OnCollisionEnter(Collision2D&) override { ++n; }
};
struct BaseWithStay : Component {
  int n = 0;
  void OnCollisionStay(Collision2D&) override { ++n; }
};
// Declares no hook itself, so the stay hook can be found only through its base.
struct StayFromBase : BaseWithStay {};
struct PrivateCollisionExit : Component {
  int n = 0;

 private:
  // A virtual call made through Component reaches a private override too, since access is checked
  // against the type named in the call.
  void OnCollisionExit(Collision2D&) override { ++n; }
};
struct OverloadedTriggerEnter : Component {
  int n = 0;
  void OnTriggerEnter(Collider2D&) override { ++n; }
  // Gives the hook's name a second meaning, so naming it without its parameter types is ambiguous.
  // Adding 100 would make a call to the wrong overload stand out in the count.
  void OnTriggerEnter(int) { n += 100; }
};
struct OnlyTriggerStay : Component {
  int n = 0;
  void OnTriggerStay(Collider2D&) override { ++n; }
};
struct OnlyTriggerExit : Component {
  int n = 0;
  void OnTriggerExit(Collider2D&) override { ++n; }
};
}  // namespace

TEST_F(ContactHooksTest, EveryContactHookAClassHasIsCalledHoweverTheClassGotIt) {
  auto* zone = Object("Zone", {0, 30})->AddComponent<BoxCollider2D>();
  zone->SetSize({40, 20});
  zone->SetIsTrigger(true);
  Rigidbody2D* ball = Ball({0, 60}, 2);
  GameObject& o = ball->gameObject();
  // The component with every hook sits on the same object and serves as the reference for the
  // others.
  auto* all = o.AddComponent<HookCounter>();
  auto* enter = o.AddComponent<OnlyCollisionEnter>();
  auto* stay = o.AddComponent<StayFromBase>();
  auto* exit = o.AddComponent<PrivateCollisionExit>();
  auto* triggerEnter = o.AddComponent<OverloadedTriggerEnter>();
  auto* triggerStay = o.AddComponent<OnlyTriggerStay>();
  auto* triggerExit = o.AddComponent<OnlyTriggerExit>();
  Steps(120);  // through the zone onto the ground
  ball->SetPosition({0, 100});
  Steps(1);
  // These come first so that the comparisons below cannot pass merely because both counts are
  // zero.
  ASSERT_EQ(all->enter, 1);
  ASSERT_EQ(all->exit, 1);
  ASSERT_GT(all->stay, 10);
  ASSERT_EQ(all->triggerEnter, 1);
  ASSERT_GT(all->triggerStay, 2);
  EXPECT_EQ(enter->n, all->enter);
  EXPECT_EQ(stay->n, all->stay);
  EXPECT_EQ(exit->n, all->exit);
  EXPECT_EQ(triggerEnter->n, all->triggerEnter);
  EXPECT_EQ(triggerStay->n, all->triggerStay);
  EXPECT_EQ(triggerExit->n, all->triggerExit);
}
