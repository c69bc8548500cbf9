#include <cmath>

#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "game/fighter/WebMaker.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;
using engine::Vector2;

namespace {
// A web on a single free body in zero gravity; walls are sandbox ground pieces.
struct WebFixture : FighterTest {
  WebMaker* web = nullptr;
  engine::Rigidbody2D* body = nullptr;

  void SetUp() override {
    world.SetGravity({0, 0});
    engine::Scene::BuildScope b(scene);
    engine::GameObject* o = scene.CreateGameObject("Body");
    body = o->AddComponent<engine::Rigidbody2D>();
    body->SetMass(1);
    engine::GameObject* w = scene.CreateGameObject("Web", o);
    w->AddComponent<engine::LineRenderer>();
    web = w->AddComponent<WebMaker>();
    web->body = body;
    web->webRange = 230;
    web->pullForce = 0;
    web->layerMask = engine::LayerMask::GetMask("World", "DynamicWorld");
  }
  void Shoot(Vector2 dir) { web->ShootWeb(&body->gameObject(), dir); }
  Vector2 Anchor() const { return web->anchor()->transform().position(); }
};
}  // namespace

TEST_F(WebFixture, ARayMissFallsBackToWideningCircles) {
  FighterSandbox::AddGround(scene, "Wall", {130, 55}, {20, 20});  // the second circle (r 40) stays below it
  Frames(1);
  Vector2 point;
  engine::GameObject* hit = nullptr;
  engine::Rigidbody2D* hitBody = nullptr;
  ASSERT_TRUE(web->FindTarget({0, 0}, {1, 0}, point, hit, hitBody));
  EXPECT_EQ(hit->name, "Wall");
  Shoot({1, 0});
  EXPECT_TRUE(web->WebConnected());
  EXPECT_EQ(web->anchor()->transform().parent(), &hit->transform());  // rides along with the wall
  EXPECT_NEAR(Anchor().y, 45, 1.0f);
  EXPECT_GT(web->boostActiveTill(), engine::Time::time());
}

TEST_F(WebFixture, AMissDrawsAFullWebThatLetsGoAndIsReeledIn) {
  Frames(1);
  Shoot({0, 1});
  ASSERT_NE(web->anchor(), nullptr);
  EXPECT_NEAR(Anchor().y, 230, 1e-3f);
  EXPECT_TRUE(web->WebConnected());
  EXPECT_EQ(web->line()->positionCount(), 2);
  Frames(4);  // 0.05 s
  EXPECT_FALSE(web->WebConnected());
  Seconds(1.0f);
  EXPECT_FALSE(web->dangThuTay);
  EXPECT_EQ(web->anchor(), nullptr);
  EXPECT_EQ(web->line()->positionCount(), 0);
}

TEST_F(WebFixture, TheWebRemovesOutwardVelocityAndOnlyBendsMotionAcross) {
  FighterSandbox::AddGround(scene, "Ceiling", {0, 105}, {400, 10});
  Frames(1);
  Shoot({0, 1});
  ASSERT_TRUE(web->WebConnected());
  struct Case {
    Vector2 v;
    float speed;
  } cases[] = {
      {{0, -10}, 5},  // straight away: no direction is left, so the velocity halves
      {{10, 0}, 10},  // across the line: same speed, turned
  };
  for (const auto& k : cases) {
    body->SetVelocity(k.v);
    web->FixedUpdate();
    EXPECT_NEAR(body->velocity().magnitude(), k.speed, 1e-3f);
    EXPECT_NEAR(body->velocity().y, k.v.y / 2, 1e-3f);
  }
}

TEST_F(WebFixture, AWebStuckToACratePullsItTowardTheFighter) {
  engine::Rigidbody2D* crate = FighterSandbox::AddCrate(scene, {0, 100}, 20, 2.0f);
  web->pullForce = 150;
  Frames(1);
  Shoot({0, 1});
  ASSERT_EQ(web->attachedBody(), crate);
  Frames(1);
  // 1/7.5 of the pull on a 2-mass crate for one step (and no gravity).
  EXPECT_NEAR(crate->velocity().y, -150 / 7.5f / 2.0f * engine::Time::fixedDeltaTime(), 0.05f);
  EXPECT_GT(body->velocity().y, 0.0f);  // and the fighter toward the crate
}

TEST_F(WebFixture, ATapOnAHitStillPullsBoostedForFourTenths) {
  FighterSandbox::AddGround(scene, "Ceiling", {0, 205}, {400, 10});
  web->pullForce = 60;
  Frames(1);
  Shoot({0, 1});
  web->DisconnectWeb();  // released at once
  Frames(1);
  EXPECT_NEAR(body->velocity().y, 60 * 1.25f * engine::Time::fixedDeltaTime(), 1e-3f);
  Seconds(0.3f);
  EXPECT_FALSE(web->dangThuTay);
  const float vy = body->velocity().y;
  Seconds(0.2f);  // the boost is over: reeling in, no more pull
  EXPECT_TRUE(web->dangThuTay || web->anchor() == nullptr);
  EXPECT_NEAR(body->velocity().y, vy + 60 * 1.25f * (0.4f - 0.3f - 1 / 60.0f), 1.3f);  // within a step
}

TEST_F(WebFixture, ReelInShortensFasterEachStepAndRefusesNewShots) {
  FighterSandbox::AddGround(scene, "Ceiling", {0, 205}, {400, 10});
  Frames(1);
  Shoot({0, 1});
  ASSERT_NEAR(Anchor().y, 200, 0.2f);
  Seconds(0.45f);
  web->DisconnectWeb();
  int steps = 1;  // the first shortening comes in the step the reel-in starts
  Frames(1);
  ASSERT_TRUE(web->dangThuTay);
  Shoot({1, 0});  // refused while reeling in
  EXPECT_FALSE(web->WebConnected());
  while (web->dangThuTay && steps < 100) {
    Frames(1);
    ++steps;
  }
  // 200 long: 10 + 11 + ... until at most 15 is left, one step each.
  EXPECT_EQ(steps, 12);
  EXPECT_EQ(web->anchor(), nullptr);
}
