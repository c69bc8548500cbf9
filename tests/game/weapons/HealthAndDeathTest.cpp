/*
 * Hurts, stuns, knocks, kills and disintegrates fighters and checks what follows for health,
 * statistics, events and display. A test usually settles a victim on the floor, gives it a known
 * health, sends damage records to the main body or to a limb, and reads the result at once or
 * after some frames. Whether frames pass between hits matters, because repeated hits are told
 * apart partly by id and frame. The last tests drive a health bar, a blood emitter and a decal
 * manager without any fighter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseChannel.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "game/arena/CameraEffects.h"
#include "game/arena/DecalManager.h"
#include "game/data/UserData.h"
#include "game/fighter/BloodSpatterSurface.h"
#include "game/fighter/HealthBar.h"
#include "game/fighter/HitFlash.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderPart.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/TextShowDamage.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/WeaponFighterParts.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

struct HealthTest : WeaponTest {
  // Settings and services are shared by the whole program. A fresh in-memory store and reset
  // services keep one test's choices out of the next, and let the haptics test compare an absolute
  // number of pulses.
  HealthTest() {
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    engine::Services::Reset();
  }
  // The path is looked up without a null check, so it must name an existing child.
  SpiderPart* Part(SpiderController* s, const char* path) {
    return s->transform().Find(path)->gameObject().GetComponent<SpiderPart>();
  }
  // Counts deaths in deathCount and, if killer is given, writes the killer through it. The pointer
  // must stay valid for as long as the fighter can still die. The subscription is stored in the
  // fixture so that it lasts for the whole test.
  int Deaths(SpiderController* s, SpiderController** killer) {
    deaths_.push_back(s->OnSpiderDie.Subscribe([this, killer](SpiderController*, SpiderController* k) {
      ++deathCount;
      if (killer) *killer = k;
    }));
    return 0;
  }
  int deathCount = 0;
  std::vector<engine::Subscription> deaths_;
};

TEST_F(HealthTest, OneHitIdAcrossSeveralLimbsInAFrameDamagesOnceButKnocksEachLimb) {
  SpiderController* victim = SettledOnFloor();
  SpiderController* shooter = Spawn({200, 0});
  Frames(1);
  victim->RestoreHealth(100);
  for (const char* limb : {"Body/Leg0Thigh", "Body/Leg1Thigh", "Body/Leg2Thigh"}) {
    SpiderPart* part = Part(victim, limb);
    auto* rb = part->GetComponent<engine::Rigidbody2D>();
    Vector2 v0 = rb->velocity();
    // Each limb gets a record of its own, with only the id in common. That the health falls by 10
    // and not 30 shows that hits are matched by id, while the knock is applied to every limb
    // struck.
    part->Damage(MakeDamageInformation("pellets", 10, {30, 0}), shooter);
    EXPECT_GT(rb->velocity().x - v0.x, 1.0f) << limb;
  }
  EXPECT_FLOAT_EQ(victim->health->CurrentHealth(), 90.0f);
  EXPECT_FLOAT_EQ(shooter->stat->damage, 10.0f);
  Frames(1);
  Part(victim, "Body/Leg0Thigh")->Damage(MakeDamageInformation("pellets", 10, {30, 0}), shooter);
  EXPECT_FLOAT_EQ(victim->health->CurrentHealth(), 80.0f);  // a later frame counts again
}

TEST_F(HealthTest, AHeadShotDealsHalfAgainWithARedEnlargedNumber) {
  UserData::SetShowDamage(true);
  SpiderController* victim = SettledOnFloor();
  SpiderController* shooter = Spawn({200, 0});
  Frames(1);
  victim->RestoreHealth(100);
  Part(victim, "Body/Head")->Damage(MakeDamageInformation("shot", 20, {10, 0}), shooter);
  // 20 * 1.5 = 30, so 100 falls to 70. The number shows the raised damage, not the 20 that was
  // sent.
  EXPECT_FLOAT_EQ(victim->health->CurrentHealth(), 70.0f);
  EXPECT_EQ(shooter->stat->headshot, 1);
  TextShowDamage* number = scene.FindObjectOfType<TextShowDamage>();
  ASSERT_NE(number, nullptr);
  auto* text = number->GetComponentInChildren<engine::TextMesh>();
  EXPECT_EQ(text->text, "30");
  EXPECT_EQ(text->color, engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(text->transform().localScale().x, 1.5f);
  Part(victim, "Body/Leg0Thigh")->Damage(MakeDamageInformation("shot2", 5, {10, 0}), shooter);
  // Stays false if no number reading 5 is found, so a missing text fails the test as surely as a
  // wrong colour.
  bool white = false;
  for (TextShowDamage* t : scene.FindObjectsOfType<TextShowDamage>()) {
    auto* m = t->GetComponentInChildren<engine::TextMesh>();
    if (m->text == "5") white = m->color == engine::Color::white() && m->transform().localScale().x == 1.0f;
  }
  EXPECT_TRUE(white);
}

TEST_F(HealthTest, TheDamageNumberFollowsTheSettingSwitchedMidFight) {
  UserData::SetShowDamage(false);
  SpiderController* victim = SettledOnFloor();
  Frames(1);
  victim->RestoreHealth(100);
  auto numbers = [&] { return scene.FindObjectsOfType<TextShowDamage>().size(); };
  victim->health->Damage(MakeDamageInformation("off", 5), nullptr);
  EXPECT_EQ(numbers(), 0u);
  UserData::SetShowDamage(true);
  Frames(1);
  victim->health->Damage(MakeDamageInformation("on", 5), nullptr);
  EXPECT_EQ(numbers(), 1u) << "switched on after the first hit";
  UserData::SetShowDamage(false);
  Frames(1);
  victim->health->Damage(MakeDamageInformation("off again", 5), nullptr);
  // Still 1 and not 0: the number from the second hit is on show, and the third hit adds none.
  EXPECT_EQ(numbers(), 1u) << "switched off again";
}

TEST_F(HealthTest, AFractionOfAPointHurtsButWritesNoNumber) {
  UserData::SetShowDamage(true);
  SpiderController* victim = SettledOnFloor();
  Frames(1);
  victim->RestoreHealth(100);
  const float before = victim->health->CurrentHealth();
  victim->health->Damage(MakeDamageInformation("beam", 0.5f), nullptr);
  // Health keeps fractions although the written numbers are whole, so half a point is taken in
  // full but would be shown as 0.
  EXPECT_FLOAT_EQ(victim->health->CurrentHealth(), before - 0.5f);
  EXPECT_EQ(scene.FindObjectOfType<TextShowDamage>(), nullptr) << "no 0 written";
}

TEST_F(HealthTest, AnOverKillEmptiesHealthCreditsTheFullDamageAndComesApart) {
  SpiderController* victim = SettledOnFloor();
  SpiderController* shooter = Spawn({200, 0});
  Frames(1);
  SpiderController* killer = nullptr;
  Deaths(victim, &killer);
  engine::Ref<SpiderController> ref(victim);
  auto* rig = scene.CreateGameObject("CameraRig");
  auto* effects = rig->AddComponent<CameraEffects>();
  // The rig is in place before the fatal hit, since the shake's gains are set on it during that
  // same call.
  effects->impulseSource = rig->AddComponent<engine::ImpulseSource>();
  victim->RestoreHealth(10);
  victim->health->Damage(MakeDamageInformation("big", 25, {0, 10}), shooter);
  // Health stops at 0 instead of -15, while the shooter is credited with the full 25 and not just
  // the 10 that were left.
  EXPECT_EQ(victim->health->CurrentHealth(), 0.0f);
  EXPECT_FLOAT_EQ(shooter->stat->damage, 25.0f);
  EXPECT_TRUE(victim->health->dead);
  EXPECT_EQ(shooter->stat->kill, 1);
  EXPECT_EQ(deathCount, 1);
  EXPECT_EQ(killer, shooter);
  // Dismembered: hinges off, remains collide with the world only, the body stops where it is.
  auto hinges = victim->health->GetComponents<engine::HingeJoint2D>();
  EXPECT_FALSE(hinges.empty());
  for (auto* h : hinges) EXPECT_FALSE(h->enabled());
  const int worldOnly = engine::LayerMask::NameToLayer("WorldOnly");
  for (auto* c : victim->GetComponentsInChildren<engine::Collider2D>(true))
    EXPECT_EQ(c->gameObject().layer(), worldOnly);
  EXPECT_EQ(victim->health->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Static);
  EXPECT_NE(scene.Find("BloodExplosion"), nullptr);
  // The camera shakes once, with the death's gains.
  EXPECT_EQ(effects->impulseSource->amplitudeGain, 15.0f);
  EXPECT_EQ(effects->impulseSource->frequencyGain, 5.0f);
  EXPECT_EQ(effects->_chromaticEffectFadeRatio, 0.025f);
  Frames(1);
  EXPECT_EQ(scene.System<engine::ImpulseChannel>().ActiveCount(engine::Time::unscaledTime()), 1);
  // The body is still in the scene and can be struck again, so a second hit must not raise another
  // death event or another shake.
  victim->health->Damage(MakeDamageInformation("again", 25, {}), shooter);  // dead: Die returns at once
  EXPECT_EQ(deathCount, 1);
  Frames(1);
  EXPECT_EQ(scene.System<engine::ImpulseChannel>().ActiveCount(engine::Time::unscaledTime()), 1);
  // Every loose part, the arms' bones included, comes to rest on the floor (top at y = 0).
  std::vector<engine::Ref<engine::Rigidbody2D>> parts;
  // Held by Ref, as a part may be destroyed while it falls; those are skipped in the check below.
  for (auto* rb : victim->GetComponentsInChildren<engine::Rigidbody2D>(true)) parts.emplace_back(rb);
  // The remains are removed between about 2.4 and 2.6 s after the death, so the parts are checked
  // shortly before that.
  Seconds(2.4f);
  for (auto& rb : parts) {
    if (!rb) continue;
    EXPECT_GT(rb->position().y, -2.0f) << rb->gameObject().name;
  }
  EXPECT_TRUE(ref);
  Seconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(HealthTest, AStunLastsForceOver1000AndANewStunReplacesTheRest) {
  SpiderController* s = SettledOnFloor();
  s->RestoreHealth(100);
  auto stun = [&](const char* id, float force) {
    auto info = MakeDamageInformation(id, 0, {force, 0}, {}, true);
    s->health->Damage(info, nullptr);
  };
  stun("a", 300);  // 0.3 s
  EXPECT_TRUE(s->IsStunned());
  Frames(3);       // 0.05 s
  // Given at 0.05 s, the second stun ends at about 0.15 s, while the first would have lasted until
  // 0.3 s.
  stun("b", 100);  // 0.1 s from now
  Frames(5);
  EXPECT_TRUE(s->IsStunned());
  // Now about 0.17 s from the start. Being free here shows that the shorter stun replaced the
  // longer one; keeping the later end would leave the fighter stunned.
  Frames(2);
  EXPECT_FALSE(s->IsStunned());
}

TEST_F(HealthTest, AGroundedFighterIsKnockedTwiceAsHardAndARecordKnocksOnlyOnce) {
  SpiderController* s = SettledOnFloor();
  auto* body = s->health->GetComponent<engine::Rigidbody2D>();
  ASSERT_TRUE(s->bodyStabilizer->grounded);
  // Kept in a variable because the same record is sent twice. With no damage in it, only the knock
  // is measured.
  auto info = MakeDamageInformation("push", 0, {5, 0});
  Vector2 v0 = body->velocity();
  s->health->Impact(info, nullptr);
  float grounded = body->velocity().x - v0.x;
  EXPECT_NEAR(grounded, 5 * 2 * s->health->knockScale / body->mass(), 0.5f);
  v0 = body->velocity();
  s->health->Impact(info, nullptr);  // the same record: ignored, also in later frames
  EXPECT_FLOAT_EQ(body->velocity().x, v0.x);
  // Set by hand with no frame before the next impact, so the stabilizer has no chance to find the
  // ground again.
  s->bodyStabilizer->grounded = false;
  v0 = body->velocity();
  // A new record is needed, as the first one is spent. In the air the push is half the grounded
  // one.
  s->health->Impact(MakeDamageInformation("push2", 0, {5, 0}), nullptr);
  EXPECT_NEAR(body->velocity().x - v0.x, grounded / 2, 0.5f);
}

TEST_F(HealthTest, OnlyThePlayersFighterPulsesAndAtMostEvery60Milliseconds) {
  UserData::SetVibration(true);
  SpiderController* player = SettledOnFloor();
  SpiderController* enemy = Spawn({200, 0});
  Frames(1);
  player->IsPlayer = true;
  auto& haptics = engine::Services::Get().haptics();
  // Three hits in one frame share one pulse, and the enemy's hit adds none.
  for (int i = 0; i < 3; ++i) player->health->Impact(MakeDamageInformation("h", 0, {1, 0}), nullptr);
  enemy->health->Impact(MakeDamageInformation("e", 0, {1, 0}), nullptr);
  EXPECT_EQ(haptics.pulses(), 1);
  Frames(3);  // 0.05 s
  player->health->Impact(MakeDamageInformation("h2", 0, {1, 0}), nullptr);
  EXPECT_EQ(haptics.pulses(), 1);
  // About 0.067 s after the first pulse, but only one frame after the refused hit. That it pulses
  // shows that a refused hit does not restart the 60 ms.
  Frames(1);
  player->health->Impact(MakeDamageInformation("h3", 0, {1, 0}), nullptr);
  EXPECT_EQ(haptics.pulses(), 2);
}

TEST_F(HealthTest, AFighterStuckInGroundBurstsWithoutADeathEvent) {
  SpiderController* s = SettledOnFloor();
  Deaths(s, nullptr);
  engine::Ref<SpiderController> ref(s);
  s->Freeze(false);  // held in place, so the ground cannot push it out
  FighterSandbox::AddGround(scene, "Rock", s->health->transform().position(), {3, 3});
  // Every blood burst made until the fighter is gone (its centre stays in the rock throughout).
  std::vector<engine::Ref<engine::GameObject>> bursts;
  auto run = [&](float seconds) {
    // The added 0.5 rounds to the nearest whole frame, so a product such as 125.99 still gives
    // 126.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      Frames(1);
      // Looked for after every frame, because a burst may come and go between two checks.
      // Comparing through Refs also keeps a new object from being taken for a destroyed one that
      // had the same address.
      for (engine::GameObject* o : scene.objects())
        if (o->name == "BloodExplosion" && !o->destroyed() &&
            std::none_of(bursts.begin(), bursts.end(), [o](auto& b) { return b.get() == o; }))
          bursts.emplace_back(o);
    }
  };
  // After 2.1 s the limbs are already on the remains' layer, yet the fighter does not count as
  // dead and no event was sent. It is gone by 4.7 s in all.
  run(2.1f);
  EXPECT_FALSE(s->health->dead);
  EXPECT_EQ(deathCount, 0);
  EXPECT_EQ(Part(s, "Body/Leg0Thigh")->gameObject().layer(), engine::LayerMask::NameToLayer("WorldOnly"));
  run(2.6f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(bursts.size(), 1u);  // the remains still in the rock do not burst a second time
}

TEST_F(HealthTest, ADisintegratedFighterCreditsItsLastAttacker) {
  SpiderController* victim = SettledOnFloor();
  SpiderController* shooter = Spawn({200, 0});
  Frames(1);
  SpiderController* killer = nullptr;
  Deaths(victim, &killer);
  victim->RestoreHealth(100);
  // A hit without damage is enough to make the shooter the last attacker. Disintegrate is given no
  // attacker, so the kill can only be credited from this.
  victim->health->Impact(MakeDamageInformation("nudge", 0, {1, 0}), shooter);
  engine::Ref<SpiderController> ref(victim);
  victim->health->Disintegrate(false);
  EXPECT_EQ(shooter->stat->kill, 1);
  EXPECT_EQ(killer, shooter);
  EXPECT_EQ(deathCount, 1);
  Seconds(4.1f);
  EXPECT_FALSE(ref);
}

TEST_F(HealthTest, AFightersHealthBarRidesLevelAboveItsMainBodyWhereverItGoes) {
  SpiderController* s = SettledOnFloor();
  auto* body = s->health->GetComponent<engine::Rigidbody2D>();
  body->SetPosition(body->position() + Vector2{150, 40});
  // Tilting the body shows that the bar follows its position but not its rotation.
  body->SetRotation(70);
  Frames(2);
  const Vector2 bar = s->transform().Find("HealthBar/Current")->position();
  EXPECT_NEAR(bar.x, body->position().x, 2.0f);
  EXPECT_GT(bar.y, body->position().y + 8.0f);
  EXPECT_NEAR(s->transform().Find("HealthBar/Current")->rotation(), 0.0f, 1e-3f);
}

TEST_F(HealthTest, AnUpsideDownFightersFramedBarSitsLevelAboveItsHighestPart) {
  SpiderController* s = SettledOnFloor();
  auto* body = s->health->GetComponent<engine::Rigidbody2D>();
  s->Freeze(false);  // every part static, so the pose holds
  const Vector2 c = body->position();
  for (auto* rb : s->GetComponentsInChildren<engine::Rigidbody2D>()) {  // turned over, legs up
    // Mirrors each position through the main body's centre: a part 3 units below it ends 3 above.
    // With the half turn below, this rotates the whole figure by 180 degrees.
    rb->SetPosition(c - (rb->position() - c));
    rb->SetRotation(rb->rotation() + 180.0f);
  }
  Frames(2);
  // Starts far below any collider, so the first active one replaces it.
  float top = -1e9f;
  for (auto* c : s->health->GetComponentsInChildren<engine::Collider2D>())
    if (c->isActiveAndEnabled()) top = std::max(top, c->bounds().max.y);
  // Makes sure the pose really holds before the bar is judged; with the legs down the next checks
  // would prove little.
  EXPECT_GT(top, body->position().y + 5.0f) << "the feet are up";
  const Vector2 bar = s->transform().Find("HealthBar/Frame")->position();
  EXPECT_GT(bar.y, top);
  EXPECT_NEAR(bar.x, body->position().x, 2.0f);
  EXPECT_NEAR(s->transform().Find("HealthBar/Frame")->rotation(), 0.0f, 1e-3f);
}

TEST_F(HealthTest, AHitThatTakesHealthFlashesTheFightersRim) {
  SpiderController* s = SettledOnFloor();
  s->RestoreHealth(100);
  auto* flash = s->GetComponent<HitFlash>();
  ASSERT_NE(flash, nullptr);
  Frames(1);
  EXPECT_EQ(flash->strength(), 0.0f);
  s->health->Damage(MakeDamageInformation("hit", 10, {}), nullptr);
  // Full strength within the call itself, then faded out 0.3 s later. The healing afterwards goes
  // from 90 to 100, a real change that must still not flash.
  EXPECT_EQ(flash->strength(), 1.0f);
  Seconds(0.3f);
  EXPECT_EQ(flash->strength(), 0.0f);
  s->RestoreHealth(100);  // healing does not flash
  EXPECT_EQ(flash->strength(), 0.0f);
}

TEST_F(HealthTest, TheHealthBarTrailsLossesInRedAndGainsInGrey) {
  engine::GameObject* o = scene.CreateGameObject("Bar");
  auto* bar = o->AddComponent<HealthBar>();
  bar->current = o->AddComponent<engine::SpriteRenderer>();
  bar->last = scene.CreateGameObject("Last", o)->AddComponent<engine::SpriteRenderer>();
  bar->thumb = scene.CreateGameObject("Thumb", o);
  bar->lastHealthPercent = 100;
  bar->SetHeal(40);
  // Steps physics directly, so the amount the bar moves in one step can be checked exactly.
  scene.FixedStep();
  EXPECT_FLOAT_EQ(bar->current->size.x, 12 * 0.40f);
  // The trail closes 4% of the gap in a step: 0.04 * 60 = 2.4, so 100 becomes 97.6. The front bar
  // goes to 40% of its full width of 12 at once.
  EXPECT_NEAR(bar->lastHealthPercent, 100 - 0.04f * 60, 1e-3f);
  EXPECT_EQ(bar->last->color, bar->redHealth);
  int steps = 1;
  // Waits for exact equality. Closing a fraction of the gap only creeps nearer, so the trail has
  // to settle on the target at the end; otherwise the limit of 500 is reached.
  while (bar->lastHealthPercent != 40.0f && steps < 500) {
    scene.FixedStep();
    ++steps;
  }
  EXPECT_LT(steps, 500);
  bar->SetHeal(100);
  scene.FixedStep();
  EXPECT_FLOAT_EQ(bar->last->size.x, 12.0f);
  EXPECT_EQ(bar->last->color, bar->grayHealth);
  // On a gain the two bars change roles: the grey one jumps to the full 12 and the front one
  // climbs from 40%, still under half after one step.
  EXPECT_LT(bar->current->size.x, 12 * 0.5f);
  bar->SetHeal(0);
  scene.FixedStep();
  EXPECT_FALSE(bar->thumb->activeSelf());
}

TEST_F(HealthTest, BloodDropsLandingTogetherGrowOneDecalToTwiceItsSizeAndNoFurther) {
  FighterSandbox::AddFloor(scene);
  auto* decals = scene.CreateGameObject("Decals")->AddComponent<DecalManager>();
  engine::ParticleSystem* ps = nullptr;
  BloodSpatterSurface* blood = nullptr;
  const engine::Color red(0.8f, 0.05f, 0.05f, 1);
  {
    engine::Scene::BuildScope build(scene);
    engine::GameObject* o = scene.CreateGameObject("Blood");
    o->transform().SetPosition({0, 20});
    ps = o->AddComponent<engine::ParticleSystem>();
    // The emitter stays silent by itself, so the only drops are the ones emitted by hand below.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 5.0f;
    ps->main.startColor = red;
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->collision.enabled = true;
    ps->collision.collidesWith = static_cast<int>(engine::LayerMask::GetMask({"World"}).value);
    // A drop loses its whole lifetime on contact, so it lands once and does not bounce into a
    // second hit.
    ps->collision.lifetimeLoss = 1.0f;
    blood = o->AddComponent<BloodSpatterSurface>();
    blood->spatter = {kBloodDecalTemplate};
    blood->splatterSize = 1.0f;
  }
  Frames(1);
  // The blood uses the scene's one decal manager; it makes none of its own.
  EXPECT_EQ(blood->_container.get(), &decals->gameObject());
  EXPECT_EQ(DecalManager::Instance(), decals);

  engine::ParticleEmitParams drop;
  drop.position = Vector2{0, 20};
  drop.velocity = Vector2{0, -100};
  auto land = [&] {
    ps->Emit(drop, 1);
    // From a height of 20 at 100 units a second a drop lands in about 0.2 s, or 12 frames, so each
    // one is down before the next is emitted.
    Frames(20);
  };
  land();
  ASSERT_EQ(Count("BloodDecal"), 1);
  EXPECT_EQ(decals->decalCount(), 1) << "the manager keeps every decal made";
  engine::GameObject* decal = scene.Find("BloodDecal");
  const float first = decal->transform().localScale().x;
  EXPECT_GE(first, 0.8f);
  EXPECT_LE(first, 1.2f);
  EXPECT_NEAR(decal->transform().position().y, 0.0f, 0.5f);
  EXPECT_EQ(decal->GetComponent<engine::SpriteRenderer>()->color, red);
  // These drops fall on the same spot and enlarge the existing decal instead of adding more.
  // Growth stops at twice the splatter size of 1; the last step may overshoot a little, hence the
  // bound of 2.1.
  for (int i = 0; i < 20; ++i) land();
  EXPECT_EQ(Count("BloodDecal"), 1);
  const float grown = decal->transform().localScale().x;
  EXPECT_GE(grown, 2.0f);
  EXPECT_LT(grown, 2.1f);
}

TEST_F(HealthTest, PastTheCapTheOldestDecalsFadeOutAndGoAndAClearTakesTheRest) {
  engine::GameObject* floor = FighterSandbox::AddFloor(scene);
  auto* decals = scene.CreateGameObject("Decals")->AddComponent<DecalManager>();
  decals->maxDecals = 3;
  std::vector<engine::Ref<engine::GameObject>> made;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* d = scene.Instantiate(kBloodDecalTemplate, Vector2{i * 10.0f, 0}, 0.0f);
    ASSERT_TRUE(d);
    d->transform().SetParent(&floor->transform(), true);  // decals sit on what they landed on
    // The order of these calls decides which decals are oldest. With a cap of 3, the fourth and
    // fifth push out the first two.
    decals->Register(*d);
    made.emplace_back(d);
  }
  auto alpha = [](engine::GameObject* d) { return d->GetComponent<engine::SpriteRenderer>()->color.a; };
  // Already 3 before any time has passed: decals that are fading no longer count as live, though
  // their objects still exist.
  EXPECT_EQ(decals->liveDecals(), 3);
  Seconds(DecalManager::kFadeSeconds * 0.5f);
  // An ASSERT, because both are read through just below and must not have been removed halfway
  // through the fade.
  ASSERT_TRUE(made[0] && made[1]);
  EXPECT_LT(alpha(made[0]), 0.75f) << "the oldest fade";
  EXPECT_LT(alpha(made[1]), 0.75f);
  EXPECT_GT(alpha(made[1]), 0.0f);
  for (int i = 2; i < 5; ++i) EXPECT_FLOAT_EQ(alpha(made[i]), 1.0f) << "decal " << i << " stays whole";
  Seconds(DecalManager::kFadeSeconds);
  EXPECT_FALSE(made[0] || made[1]) << "faded decals are removed";
  EXPECT_EQ(decals->decalCount(), 3);
  EXPECT_EQ(Count("BloodDecal"), 3);

  decals->ClearDecals();
  Frames(1);
  EXPECT_EQ(Count("BloodDecal"), 0) << "a clear takes decals wherever they sit";
  EXPECT_EQ(decals->decalCount(), 0);
  // The decals were children of the floor, and removing them must leave their parent in place.
  EXPECT_TRUE(floor->alive());
}

}  // namespace
}  // namespace game::testing
