/*
 * Fires bullets and hand-built projectiles through a stepped scene, then checks what they struck,
 * where they stopped and when they were removed. Limb sets up boxes carrying a Target, which
 * tallies the damage it receives and keeps the last record for the asserts. Fire creates a bullet
 * from the template and sets its speed and damage before any frame has run. The composed tests
 * attach a BulletController and its companion parts to an empty object instead. In both cases
 * nothing moves until Frames or Seconds advances the scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletController.h"
#include "game/weapons/BulletDisplayController.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Something hits can reach, counting what it takes.
struct Target : engine::Component, IDamageable {
  int damages = 0;
  float damage = 0;
  DamageInformationPtr last;
  // Left empty so that only Damage calls are counted; a hit that delivers both calls still tallies
  // once.
  void Impact(const DamageInformationPtr&, SpiderController*) override {}
  void Damage(const DamageInformationPtr& info, SpiderController*) override {
    ++damages;
    damage += info->damage;
    last = info;
  }
  SpiderController* Spider() override { return nullptr; }
  bool IsMain() override { return true; }
  bool wantsUpdates() const override { return false; }
};

struct ProjectileTest : WeaponTest {
  /// A thin upright box (a limb) at `x`, on a layer the bullets sweep.
  Target* Limb(float x, float width = 0.6f, bool trigger = false) {
    engine::GameObject* o = scene.CreateGameObject("Limb");
    o->SetLayer(engine::LayerMask::NameToLayer("Limb"));
    o->transform().SetPosition({x, 40});
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    // Without gravity the limb stays centred on y = 40, the height at which the tests send their
    // projectiles.
    rb->SetGravityScale(0.0f);
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->SetSize({width, 8});
    box->SetIsTrigger(trigger);
    return o->AddComponent<Target>();
  }
  // Rotation 0 flies up, -90 flies toward positive x and 90 toward negative x.
  Bullet* Fire(Vector2 from, float rotation, float speed) {
    engine::GameObject* o = scene.Instantiate(kBulletTemplate, from, rotation);
    auto* b = o->GetComponent<Bullet>();
    b->bulletSpeed = speed;
    b->damage = 7;
    return b;
  }
};

TEST_F(ProjectileTest, AFastBulletSweepsThroughAThinLimbWithoutTunnellingAndDamagesOnce) {
  Target* first = Limb(30);
  // With its near face at 31.2 and the first limb's far face at 30.3, both limbs lie inside the
  // same 50-unit step. Zero damage here therefore shows that the sweep ends at the nearest hit
  // rather than striking everything along the step.
  Target* second = Limb(31.5f);
  // 3000 units/s: 50 units per physics step, far more than the limb is thick.
  Bullet* b = Fire({0, 40}, -90.0f, 3000.0f);
  Frames(5);
  EXPECT_EQ(first->damages, 1);
  EXPECT_EQ(second->damages, 0);
  EXPECT_FALSE(b->check);
  EXPECT_TRUE(b->damaged);
  // The near face of the first limb is at 29.7, so the bullet must rest at the limb and not at the
  // end of its 50-unit step.
  EXPECT_NEAR(b->transform().position().x, 30.0f - 0.3f, 0.6f);
  EXPECT_FLOAT_EQ(first->damage, 7.0f);
  EXPECT_TRUE(first->last->tear);
  EXPECT_FALSE(first->last->stun);
  EXPECT_GT(first->last->force.x, 0.0f);  // pushed along the flight
  Seconds(5.1f);
  EXPECT_EQ(Count("Bullet"), 0);  // gone 5 s after it was made
}

TEST_F(ProjectileTest, TriggersAndDisabledCollidersDoNotStopABullet) {
  Target* trigger = Limb(20, 2.0f, true);
  Target* off = Limb(25, 2.0f);
  off->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  // The solid limb is the control: at 600 units/s the bullet can cover 180 units in 0.3 s, so a
  // hit at 40 proves it passed both the trigger at 20 and the disabled box at 25.
  Target* solid = Limb(40, 2.0f);
  Fire({0, 40}, -90.0f, 600.0f);
  Seconds(0.3f);
  EXPECT_EQ(trigger->damages, 0);
  EXPECT_EQ(off->damages, 0);
  EXPECT_EQ(solid->damages, 1);
}

TEST_F(ProjectileTest, ABulletLeavesItsShootersBodyAndStopsInAWallAtTheMuzzle) {
  SpiderController* s = SettledOnFloor();
  Vector2 at = s->GetPosition();
  FighterSandbox::AddGround(scene, "Wall", at + Vector2{-40, 0}, {4, 60});
  Bullet* b = Fire(at, 90.0f, 600.0f);  // from inside its own fighter, toward the wall on the left
  // Set before the first step, so the bullet already knows its shooter when it starts inside that
  // body.
  b->shooter = s;
  Seconds(0.3f);
  EXPECT_FALSE(b->check);
  EXPECT_LT(b->transform().position().x, at.x - 30.0f);
  // Made touching a wall, the first check stops it on the spot.
  Bullet* inside = Fire(at + Vector2{-39, 0}, 90.0f, 600.0f);
  Frames(1);
  EXPECT_FALSE(inside->check);
}

TEST_F(ProjectileTest, ALaunchVelocityWithinOneOfTheSpeedIsKept) {
  struct Case {
    Vector2 templateVelocity;
    Vector2 expected;
  };
  // The first velocity is 0.5 away from the speed of 200 and survives as 200.5. The second is far
  // off, so it is replaced by 200 along the facing, which at rotation 0 is straight up.
  for (Case c : {Case{{0, 200.5f}, {0, 200.5f}}, Case{{50, 0}, {0, 200}}}) {
    engine::GameObject* o = scene.Instantiate(kBulletTemplate, {0, 200}, 0.0f);
    o->GetComponent<engine::Rigidbody2D>()->SetVelocity(c.templateVelocity);
    o->GetComponent<Bullet>()->bulletSpeed = 200;
    Frames(1);
    Vector2 v = o->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, c.expected.x, 0.01f);
    EXPECT_NEAR(v.y, c.expected.y, 0.01f);
  }
}

TEST_F(ProjectileTest, AComposedProjectileTimesOutDamagesAroundAndIsRemovedASecondLater) {
  Target* near = Limb(60, 2.0f);
  Target* far = Limb(90, 2.0f);
  engine::GameObject* o = scene.CreateGameObject("Orb");
  o->transform().SetPosition({0, 40});
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(0.0f);
  rb->SetVelocity({0, 0.1f});
  auto* core = o->AddComponent<BulletController>();
  // Limbs are not in this mask, so only the timeout can stop the orb; the area part has its own
  // mask for finding them.
  core->worldLayerMask = engine::LayerMask::GetMask({"World"});
  core->damage = 12;
  auto* area = o->AddComponent<BulletAOE>();
  area->layerCheck = engine::LayerMask::GetMask({"Limb"});
  area->radius = 5;
  o->AddComponent<BulletNormal>();
  engine::Ref<engine::GameObject> ref(o);
  // Moved beside the first target just before its time runs out.
  Seconds(1.9f);
  // The near limb's face is at 59, 2 units away and within the radius of 5, while the far limb's
  // face at 89 is well outside it.
  o->transform().SetPosition({57, 40});
  Seconds(0.2f);
  EXPECT_TRUE(core->stop);
  EXPECT_EQ(near->damages, 1);
  EXPECT_FLOAT_EQ(near->damage, 12.0f);
  EXPECT_EQ(far->damages, 0);
  // The stop fell somewhere within the previous 0.2 s, so 1.05 s more covers the one-second delay
  // even for the latest possible stop.
  Seconds(1.05f);
  EXPECT_FALSE(ref);
}

TEST_F(ProjectileTest, AComposedProjectileIsStoppedByATrigger) {
  Target* trigger = Limb(30, 2.0f, true);
  engine::GameObject* o = scene.CreateGameObject("Orb");
  o->transform().SetPosition({0, 40});
  o->transform().SetRotation(-90.0f);
  auto* rb = o->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(0.0f);
  rb->SetVelocity({300, 0});
  auto* core = o->AddComponent<BulletController>();
  // Here the mask does include the limb's layer, and a trigger on it counts as a hit, unlike for
  // Bullet, which flies through triggers.
  core->worldLayerMask = engine::LayerMask::GetMask({"Limb"});
  o->AddComponent<BulletNormal>();
  Seconds(0.3f);
  EXPECT_TRUE(core->stop);
  EXPECT_EQ(trigger->damages, 1);
}

TEST_F(ProjectileTest, TheAmmunitionBarIsDrawnToThePercentageLeft) {
  engine::GameObject* o = scene.CreateGameObject("Bar");
  auto* bar = o->AddComponent<BulletDisplayController>();
  bar->fill = o->AddComponent<engine::SpriteRenderer>();
  bar->maxWidth = 5;
  // The argument is a fraction, not a number out of 100: 0.4 of the maximum width 5 gives 2.0.
  bar->ShowBulletLeft(0.4f);
  EXPECT_NEAR(bar->fill->size.x, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(bar->fill->size.y, 0.6f);
}

}  // namespace
}  // namespace game::testing
