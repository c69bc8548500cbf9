/*
 * Sets off blasts, grenades, mines and rockets in a simulated scene and checks who is hurt, who is
 * pushed and when. The fixture creates a bare explosion with chosen radii, or a throwable built
 * from weapon content, and puts fighters on a shared floor. Tests then step frames and read the
 * blast's own counters of damages and pushes, the fighters' health, or whether a Ref to the
 * explosive has gone empty. Fuse times are shortened or lengthened before use, so that the event
 * under test falls inside the frames that are run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderPart.h"
#include "game/templates/ExplosiveTemplates.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/Mine.h"
#include "game/weapons/WeaponTargets.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Json;
using engine::Vector2;

struct ExplosivesTest : WeaponTest {
  /// A blast at `at` with these radii and times (damage 30, strength 2).
  Explosion* Blast(Vector2 at, float damageRadius, float knockBackRadius, float knockBackTime = 0.1f) {
    // The radii, push time, strength and damage go in with the instantiation, so the blast has
    // them before its first step.
    engine::GameObject* o = scene.Instantiate(kGrenadeExplosionTemplate,
                                              Json{{"damageRadius", damageRadius},
                                                   {"knockBackRadius", knockBackRadius},
                                                   {"knockBackTime", knockBackTime},
                                                   {"knockBackStrength", 2.0f},
                                                   {"damage", 30.0f}},
                                              at);
    return o->GetComponent<Explosion>();
  }
  template <class T>
  T* Throwable(const char* kind, Vector2 at = {0, 40}) {
    // The kind string and T are given separately here, so a caller must keep them in agreement.
    Json content = GunContent(kind, 50, -1, 1);
    return MakeGun<T>(content, at);
  }
  /// A fighter on the floor at full health (of 100), settled.
  SpiderController* Fighter(Vector2 feet) {
    if (!floor_) FighterSandbox::AddFloor(scene);
    floor_ = true;
    SpiderController* s = Spawn(feet);
    s->RestoreHealth(100);
    return s;
  }
  static float Health(SpiderController* s) { return s->health->CurrentHealth(); }
  bool floor_ = false;
  static Vector2 BodyVelocity(SpiderController* s) {
    return s->health->GetComponent<engine::Rigidbody2D>()->velocity();
  }
};

TEST_F(ExplosivesTest, ABlastDamagesMainBodiesInReachOnceAndPushesForItsTime) {
  SpiderController* near = Fighter({0, 0});
  SpiderController* far = Fighter({30, 0});
  Seconds(1.0f);
  const float before = Health(far);
  const Vector2 farAt = far->health->transform().position();
  // Two units to the left of the near fighter and about 32 from the far one, which is outside the
  // damage radius of 10 but inside the push radius of 45. The offset also gives the push a clear
  // direction to the right.
  Explosion* e = Blast(near->health->transform().position() + Vector2{-2, 0}, 10, 45, 0.1f);
  Frames(1);
  // One frame is about 0.017 s, just short of the 0.02 s delay; after three frames, 0.05 s, the
  // blast has acted.
  EXPECT_EQ(e->damages(), 0) << "nothing in the first 0.02 s";
  Frames(2);
  EXPECT_EQ(e->damages(), 1);
  EXPECT_LT(Health(near), 100.0f - 29.0f);
  EXPECT_FLOAT_EQ(Health(far), before) << "beyond the damage radius: pushed only";
  const int firstPushes = e->pushes();
  Frames(2);
  EXPECT_GT(e->pushes(), firstPushes) << "the push repeats while the knock-back lasts";
  Frames(2);
  EXPECT_GT(far->health->transform().position().x - farAt.x, 0.3f) << "pushed away from the blast";
  // By now about 0.22 s have passed, well beyond the push time of 0.1 s, so the count taken next
  // must be final.
  Seconds(0.1f);
  const int total = e->pushes();
  Seconds(0.2f);
  EXPECT_EQ(e->pushes(), total) << "and stops after it";
  EXPECT_EQ(e->damages(), 1 + 0) << "damage once: one main body in reach";
  EXPECT_LT(Health(near), 100.0f - 29.0f);
  // One hit of 30 leaves about 70, between the bounds of 69 and 71. A second hit would leave about
  // 40.
  EXPECT_GT(Health(near), 100.0f - 31.0f) << "the damage does not repeat";
}

TEST_F(ExplosivesTest, ABlastShorterThanItsDelayDoesNothing) {
  SpiderController* s = Fighter({0, 0});
  Seconds(1.0f);
  // A life of 0.015 s ends before the 0.02 s delay is over, so neither damage nor push gets its
  // turn, although the fighter stands in the middle of both radii.
  Explosion* e = Blast(s->GetPosition(), 20, 40, 0.015f);
  Seconds(0.5f);
  EXPECT_EQ(e->damages(), 0);
  EXPECT_EQ(e->pushes(), 0);
  EXPECT_FLOAT_EQ(Health(s), 100.0f);
}

// At the exact centre the vector from blast to body has length zero, and normalizing it naively
// would divide by zero. The blast must still give a unit direction and a bounded strength.
TEST_F(ExplosivesTest, ABlastAtTheCentreOfABodyPushesAlongAFiniteDirection) {
  SpiderController* s = SettledOnFloor();
  auto* body = s->health->GetComponent<engine::Rigidbody2D>();
  // Exactly on the body's centre, and off it but inside its collider.
  for (Vector2 offset : {Vector2{0, 0}, Vector2{1, 0.5f}}) {
    // The position is read again for the second blast, because the first has moved the body.
    Explosion* e = Blast(body->position() + offset, 20, 40);
    Frames(1);
    for (auto* c : s->health->gameObject().GetComponents<engine::Collider2D>()) {
      Explosion::Measure m = e->MeasureCollider(*c);
      EXPECT_TRUE(std::isfinite(m.direction.x) && std::isfinite(m.direction.y));
      EXPECT_NEAR(m.direction.magnitude(), 1.0f, 1e-3f);
      EXPECT_TRUE(std::isfinite(m.strength));
      EXPECT_LE(m.strength, 2.0f * 100.0f);
    }
    Frames(3);
    // The limbs are joined to the body, so a non-finite value in one part could spread; every
    // rigid body of the fighter is looked at, not just the one at the centre.
    for (auto* rb : s->GetComponentsInChildren<engine::Rigidbody2D>()) {
      EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->velocity().y)) << rb->name();
    }
  }
}

// Inside the damage radius a grenade goes off whether armed or not. Reached by the push alone, an
// armed one goes off and an idle one is merely armed.
TEST_F(ExplosivesTest, GrenadesNearABlastAreSetOffOrArmedByTheChainRules) {
  struct Case {
    const char* what;
    bool armed;
    float distance;  // from the blast; damage radius 10, push radius 40
    bool explodesAtOnce;
  };
  const Case cases[] = {{"armed, pushed only", true, 25, true},
                        {"idle, pushed only", false, 25, false},
                        {"idle, within the damage radius", false, 5, true},
                        {"armed, within the damage radius", true, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene.Clear();
    auto* g = Throwable<Grenade>("Grenade", {c.distance, 40});
    // Set before the grenade is used or pushed. The idle grenade is armed within the first four
    // frames, so it must still exist about 0.57 s after the blast and be gone by about 1.27 s.
    g->armTime = 1.0f;
    Frames(1);
    if (c.armed) g->Use(true);
    // The grenade may be destroyed during the next frames, so everything after the blast goes
    // through this Ref and not through g.
    engine::Ref<Grenade> ref(g);
    Blast({0, 40}, 10, 40, 0.1f);
    Frames(4);
    EXPECT_EQ(!ref, c.explodesAtOnce);
    if (!c.explodesAtOnce) {
      ASSERT_TRUE(ref);
      EXPECT_TRUE(ref->armed()) << "the push arms it";
      EXPECT_FALSE(ref->CanPickUp);
      Seconds(0.5f);
      EXPECT_TRUE(ref) << "the same blast's later pushes do not set it off before its fuse";
      Seconds(0.7f);
      EXPECT_FALSE(ref) << "the fuse ran out";
    }
  }
}

TEST_F(ExplosivesTest, ABulletSetsOffAGrenadeOnceArmedOrNot) {
  for (bool armed : {true, false}) {
    SCOPED_TRACE(armed ? "armed" : "idle");
    scene.Clear();
    auto* g = Throwable<Grenade>("Grenade", {30, 40});
    Frames(1);
    if (armed) g->Use(true);
    engine::Ref<Grenade> ref(g);
    // A rotation of -90 turns the up axis to +x, towards the grenade. At 300 units a second the 30
    // units take about 0.1 s, well within the 0.4 s that are run.
    engine::GameObject* bullet = scene.Instantiate(kBulletTemplate, {0, 40}, -90.0f);
    bullet->GetComponent<Bullet>()->damage = 5;
    bullet->GetComponent<engine::Rigidbody2D>()->SetVelocity({300, 0});
    Seconds(0.4f);
    EXPECT_FALSE(ref);
    int blasts = 0;
    // Destroyed objects can still be in the list and are skipped. Exactly one blast means that an
    // armed grenade does not go off again for its fuse.
    for (engine::GameObject* o : scene.objects())
      if (o->GetComponent<Explosion>() && !o->destroyed()) ++blasts;
    EXPECT_EQ(blasts, 1);
  }
}

TEST_F(ExplosivesTest, AGrenadeThatGoesOffInTheHandIsDroppedAndHurtsItsHolderAndNeighbour) {
  SpiderController* holder = Fighter({0, 0});
  SpiderController* other = Fighter({12, 0});
  Seconds(1.0f);
  auto* g = Throwable<Grenade>("Grenade", holder->GetPosition() + Vector2{0, 6});
  // The fuse of 0.3 s runs out in the hand, since firing starts it and nothing lets go of the
  // grenade before the 0.6 s are over.
  g->armTime = 0.3f;
  holder->weaponManager->EquipWeapon(g);
  holder->weaponManager->OnFire(true);
  Seconds(0.6f);
  EXPECT_EQ(holder->weaponManager->equippedWeapon.get(), nullptr);
  EXPECT_LT(Health(holder), 100.0f);
  EXPECT_LT(Health(other), 100.0f);
}

TEST_F(ExplosivesTest, AThrownMineSticksToAnotherFightersLimbNotToItsThrowerAndGoesLive) {
  SpiderController* thrower = Fighter({0, 0});
  SpiderController* target = Fighter({25, 0});
  Seconds(1.0f);
  auto* m = Throwable<Mine>("Mine", thrower->GetPosition() + Vector2{0, 6});
  // The mine goes live 0.5 s after sticking, while the 10 s delay keeps it from exploding before
  // the checks are done.
  m->armTime = 0.5f;
  m->explodeDelay = 10.0f;
  thrower->weaponManager->EquipWeapon(m);
  m->Use(true);
  // Let go of it right against the thrower's own body: it must not stick there.
  thrower->weaponManager->UnEquipWeapon();
  // Transform and body are moved together so that both agree on the position when physics next
  // runs.
  m->transform().SetPosition(thrower->GetPosition() + Vector2{0, 1});
  m->weaponBody->SetPosition(thrower->GetPosition() + Vector2{0, 1});
  Frames(6);
  // Staying loose or sticking to something else is fine; only a hold on the thrower's own parts
  // fails.
  EXPECT_FALSE(m->stuck() && m->stuckTo() && WeaponTargets::FighterOf(m->stuckTo()->gameObject()) == thrower)
      << "never held by its thrower";
  // Now onto the other fighter.
  m->weaponBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
  Vector2 at = target->GetPosition() + Vector2{-8, 4};
  m->weaponBody->SetPosition(at);
  m->weaponBody->SetVelocity({120, 0});
  // At 120 units a second the 8 units to the target take about 4 frames; the limit of 60 only
  // keeps a miss from looping for ever.
  for (int i = 0; i < 60 && !m->stuck(); ++i) Frames(1);
  ASSERT_TRUE(m->stuck());
  ASSERT_NE(m->stuckTo(), nullptr);
  EXPECT_EQ(WeaponTargets::FighterOf(m->stuckTo()->gameObject()), target);
  EXPECT_FALSE(m->_active);
  Seconds(0.6f);
  EXPECT_TRUE(m->_active) << "live armTime after sticking";
  EXPECT_TRUE(m->triggerCollider->enabled());
}

// Each new body restarts the countdown, which by itself would let a twitching limb put the
// explosion off without end. The limit is three delays, 3 * 0.3 = 0.9 s, and the check adds 0.2 s
// of slack.
TEST_F(ExplosivesTest, AMineCountdownRestartedByNewBodiesEndsWithinThreeDelays) {
  FighterSandbox::AddFloor(scene);
  auto* m = Throwable<Mine>("Mine", {0, 3});
  m->weaponBody->SetGravityScale(1.0f);
  m->armTime = 0.1f;
  m->explodeDelay = 0.3f;
  m->Use(true);
  Seconds(0.5f);
  ASSERT_TRUE(m->stuck());
  ASSERT_TRUE(m->_active);
  engine::Ref<Mine> ref(m);
  // A small body that keeps leaving and entering the trigger, as a twitching limb would.
  engine::GameObject* limb = scene.CreateGameObject("Twitch");
  limb->SetLayer(engine::LayerMask::NameToLayer("Limb"));
  auto* rb = limb->AddComponent<engine::Rigidbody2D>();
  rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  limb->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  const float start = engine::Time::time();
  float exploded = -1;
  for (int i = 0; i < 120 && exploded < 0; ++i) {
    // Six frames inside the trigger, then six far away, so the limb enters anew every 12 frames or
    // 0.2 s. That is shorter than the 0.3 s delay, so an unlimited countdown would still be
    // running when the 120 frames end.
    rb->SetPosition(Vector2{(i / 6) % 2 == 0 ? 2.0f : 30.0f, 3.0f});
    limb->transform().SetPosition(rb->position());
    Frames(1);
    if (!ref) exploded = engine::Time::time() - start;
  }
  ASSERT_GT(exploded, 0.0f) << "a restarted countdown still ends";
  EXPECT_LE(exploded, 3 * 0.3f + 0.2f);
  // A countdown that was not restarted would end after about 0.3 s; lasting beyond 0.4 s shows
  // that at least one restart took place.
  EXPECT_GT(exploded, 0.3f + 0.1f) << "new bodies did restart it";
}

TEST_F(ExplosivesTest, ARocketBlastCarriesTheRocketsDamageAndShooter) {
  SpiderController* shooter = SettledOnFloor({0, 0});
  engine::GameObject* o = scene.Instantiate(kRocketTemplate, {0, 60}, 0.0f);
  auto* rocket = o->GetComponent<BulletExplosion>();
  ASSERT_NE(rocket, nullptr);
  rocket->damage = 42;
  rocket->shooter = shooter;
  // Damage and shooter are set before the stop, because stopping creates the blast that takes them
  // over. An empty hit is enough: the rocket need not have struck anything.
  rocket->StopProjectile(engine::RaycastHit2D{});
  Explosion* blast = nullptr;
  for (engine::GameObject* g : scene.objects())
    if (auto* e = g->GetComponent<Explosion>(); e && !g->destroyed()) blast = e;
  ASSERT_NE(blast, nullptr);
  EXPECT_FLOAT_EQ(blast->damage, 42.0f);
  EXPECT_EQ(blast->firedBy.get(), shooter);
}

}  // namespace
}  // namespace game::testing
