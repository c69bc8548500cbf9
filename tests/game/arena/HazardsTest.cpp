/*
 * Places arena hazards and loose obstacles in a small physics scene and checks what they do to
 * fighters, weapons, blocks and each other. Objects are built from JSON values through the global
 * template registry, so the templates are exercised along with the behaviour. The simulation moves
 * only when a test ticks it, by Frames and Seconds or by TickScene on a scene of its own, so
 * values read between two ticks can be compared exactly. Where one rule has to be isolated, a test
 * calls a trigger handler or reads an underscore field directly and does not wait for a collision.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "game/arena/CollisionSound.h"
#include "game/arena/DeathZone.h"
#include "game/arena/JumpPad.h"
#include "game/arena/LaserTurret.h"
#include "game/arena/PhysicsObstacle.h"
#include "game/arena/PlatfromStabilizer.h"
#include "game/arena/PortalController.h"
#include "game/arena/ZeroGravity.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/TextShowDamage.h"
#include "game/templates/HazardTemplates.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Json;
using engine::Vector2;

// A static block that adds up the damage it is dealt (a stand-in target whose numbers do not
// depend on which limb of a fighter a beam happens to touch).
struct DamageTally : engine::Component, IDamageable {
  // Sum over all hits. Divided by the call count it gives the size of one hit: 240 points in 20
  // calls are 12 each.
  float damage = 0.0f;
  int hits = 0;
  // Only Damage is counted, so a blow that arrives through Impact leaves both totals as they are.
  void Impact(const DamageInformationPtr&, SpiderController*) override {}
  void Damage(const DamageInformationPtr& info, SpiderController*) override {
    damage += info->damage;
    ++hits;
  }
  SpiderController* Spider() override { return nullptr; }
  bool IsMain() override { return false; }
  bool wantsUpdates() const override { return false; }
};

// Adds hazard placement to the weapon fixture, whose scene, world and fighter helpers the tests
// below use.
struct HazardTest : WeaponTest {
  HazardTest() {
    // The global registry outlives a single test, so the templates go in once; the jump pad's name
    // is checked on behalf of the whole set.
    if (!engine::TemplateRegistry::Global().Has(HazardTemplates::kJumpPad))
      HazardTemplates::Register(engine::TemplateRegistry::Global());
  }
  // The position is used twice: read here as the place to instantiate at, and left in the values
  // for the template. Without one the object goes to the origin, and without a rotation it stands
  // at 0. The template name has no fallback.
  engine::GameObject* Place(Json values) {
    Vector2 at{};
    if (values.contains("position")) at = {values["position"][0].get<float>(), values["position"][1].get<float>()};
    return scene.Instantiate(values["template"].get<std::string>(), values, at, values.value("rotation", 0.0f));
  }
  template <class T>
  T* PlaceGet(Json values) {
    // The wanted component may sit on a child of the template's root, hence the search downwards.
    // A failed instantiation passes through as null, so callers assert before use.
    engine::GameObject* o = Place(std::move(values));
    return o ? o->GetComponentInChildren<T>() : nullptr;
  }
  DamageTally* Block(Vector2 centre, Vector2 size) {
    engine::GameObject* o = FighterSandbox::AddGround(scene, "Block", centre, size);
    return o->AddComponent<DamageTally>();
  }
  // The collider on the object that carries the health system, which is the one a jump pad reacts
  // to. Nothing is checked for null here, so the fighter must be complete.
  engine::Collider2D& MainCollider(SpiderController* s) { return *s->health->GetComponent<engine::Collider2D>(); }
};

TEST_F(HazardTest, AJumpPadLaunchesAMainBodyAtMostEveryHalfSecondFromAStandstill) {
  SpiderController* s = SettledOnFloor();
  auto* pad = PlaceGet<JumpPad>({{"template", HazardTemplates::kJumpPad}, {"position", {200, 2}}, {"force", 300}});
  ASSERT_NE(pad, nullptr);
  engine::Rigidbody2D* body = s->bodyRigidbody.get();
  // Sets a velocity, plays one step of contact by hand and reads the result. No tick runs in
  // between, so a difference between the two velocities comes from the pad alone.
  auto launchedVelocity = [&](Vector2 before) {
    body->SetVelocity(before);
    pad->OnTriggerStay(MainCollider(s));
    return body->velocity();
  };
  const Vector2 first = launchedVelocity({60, -200});
  EXPECT_NEAR(first.x, 0.0f, 1e-3f) << "its earlier motion was cancelled";
  EXPECT_GT(first.y, 0.0f) << "and the pad threw it up";
  // The -200 set a moment ago must come back untouched, hence the exact comparison.
  EXPECT_EQ(launchedVelocity({0, -200}).y, -200.0f) << "within the cool-down nothing happens";
  // Takes game time past the cool-down. Where the body drifts meanwhile does not matter, since its
  // velocity is overwritten and the handler is called directly.
  Seconds(0.5f);
  const Vector2 again = launchedVelocity({60, -200});
  EXPECT_NEAR(again.x, 0.0f, 1e-3f);
  EXPECT_GT(again.y, 0.0f) << "half a second later it fires again";
}

TEST_F(HazardTest, AJumpPadLetsWeaponsAndLimbsPassWithoutArmingItsCooldown) {
  // Stands 200 units to the side, so that the fighter stays clear of the pad while the gun lies on
  // it.
  SpiderController* s = SettledOnFloor({-200, 0});
  auto* pad = PlaceGet<JumpPad>({{"template", HazardTemplates::kJumpPad}, {"position", {0, 2}}});
  BaseGun* gun = MakeGun(GunContent("RifleGun", 5, 30, 5), {0, 4});
  // With gravity on, the gun drops from height 4 and gives the pad real weapon contacts for the
  // whole second.
  gun->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  Seconds(1.0f);
  EXPECT_LT(gun->transform().position().y, 10.0f) << "the weapon lies on the pad";
  // Any solid collider other than the main body will do; the loop keeps the last one it finds.
  engine::Collider2D* limb = nullptr;
  for (engine::Collider2D* c : s->GetComponentsInChildren<engine::Collider2D>())
    if (c != &MainCollider(s) && !c->isTrigger()) limb = c;
  ASSERT_NE(limb, nullptr);
  pad->OnTriggerStay(*limb);
  // A launch would move this time forward, so a value still at zero answers for the gun's second
  // of contact as well as for the limb.
  EXPECT_EQ(pad->_readyAt, 0.0f);
}

// The burn of a laser turret per second of game time, whatever the frame rate or time scale.
TEST_F(HazardTest, ALaserTurretBurnsTheSameDamagePerGameSecondAtAnyFrameRateAndInSlowMotion) {
  // frame is the real time of one tick, step the fixed physics step in game time. In slow motion
  // the step shrinks with the scale, 1/60 * 0.1 = 1/600, so one frame still runs one step; at 30
  // frames a second it runs two.
  struct Case {
    const char* what;
    float frame, timeScale, step;
  };
  for (Case c : {Case{"60 frames a second", 1.0f / 60, 1.0f, 1.0f / 60}, Case{"30 frames a second", 1.0f / 30, 1.0f, 1.0f / 60},
                 Case{"slow motion", 1.0f / 60, 0.1f, 1.0f / 600}}) {
    // A fresh clock and a scene per case keep scaled time and earlier damage out of the next one.
    engine::Time::Reset();
    engine::Scene local;
    // The fixture already owns a scene with a world, so the local world is made the active one
    // before anything is built in it.
    engine::PhysicsWorld::Of(local).MakeActive();
    engine::GameObject* blockObj = FighterSandbox::AddGround(local, "Block", {0, 0}, {40, 10});
    auto* tally = blockObj->AddComponent<DamageTally>();
    // Unrotated, the turret fires downwards, onto the block 80 units below.
    engine::GameObject* o =
        local.Instantiate(HazardTemplates::kLaserTurret,
                          Json{{"template", HazardTemplates::kLaserTurret}, {"damage", 2.0}}, Vector2{0, 80}, 0.0f);
    ASSERT_NE(o, nullptr);
    engine::Time::SetTimeScale(c.timeScale);
    engine::Time::SetFixedDeltaTime(c.step);
    // Ticks that make up two seconds of game time: 120 at 60 frames, 60 at 30 frames, 1200 in slow
    // motion. Rounding matters because a quotient just under a whole number would lose a frame in
    // a plain cast.
    const int frames = static_cast<int>(std::lround(2.0f / (c.frame * c.timeScale)));
    for (int i = 0; i < frames; ++i) engine::Input::TickScene(local, c.frame);
    // Damage 2 is dealt per 1/60 s of game time, so 120 a second and 240 in all. The tolerance of
    // 2.02 allows about one step more or less.
    EXPECT_NEAR(tally->damage, 2.0f * 60.0f * 2.0f, 2.0f * 1.01f) << c.what;
    // Dealt in tenths of a second of game time: a readable number, not a hit every step.
    EXPECT_NEAR(tally->hits, 20, 1) << c.what;
  }
}

// A gentle beam (half a point a step, as the arenas use) on a standing fighter: it loses health
// at the beam's rate and sees a few readable numbers a second, never a "0" every step.
TEST_F(HazardTest, AGentleBeamOnAFighterShowsAFewWholeNumbersASecond) {
  UserData::SetShowDamage(true);
  SpiderController* s = SettledOnFloor();
  // The health bounds at the end are measured from these 100 points.
  s->RestoreHealth(100);
  Place({{"template", HazardTemplates::kLaserTurret}, {"position", {0, 90}}, {"damage", 0.5}});
  // Remembers which numbers have been seen, by address only; an old entry is not dereferenced,
  // since its text may be gone by then. Insert reports a first sighting, so each text is read
  // once, when it is new.
  std::set<const TextShowDamage*> seen;
  bool zero = false;
  for (int f = 0; f < 60; ++f) {
    Frames(1);
    for (TextShowDamage* t : scene.FindObjectsOfType<TextShowDamage>())
      if (seen.insert(t).second) zero = zero || t->GetComponentInChildren<engine::TextMesh>()->text == "0";
  }
  EXPECT_FALSE(zero);
  // One number per tenth of a second makes ten in these 60 frames, with two either way as slack. A
  // batch gathers six steps of 0.5, so it reads 3 and not a fraction.
  EXPECT_GE(seen.size(), 8u);
  EXPECT_LE(seen.size(), 12u);
  // 30 points a second, half as much again while the beam rests on the head.
  EXPECT_LT(s->health->CurrentHealth(), 100.0f - 25.0f);
  EXPECT_GT(s->health->CurrentHealth(), 100.0f - 50.0f);
}

TEST_F(HazardTest, ATurretKillCreditsNobody) {
  SpiderController* victim = SettledOnFloor();
  SpiderController* bystander = Spawn({150, 0});
  victim->RestoreHealth(100);
  int deaths = 0;
  // Starts as somebody, so the null expected at the end must have been written by the callback.
  SpiderController* killer = bystander;
  auto sub = victim->OnSpiderDie.Subscribe([&](SpiderController*, SpiderController* k) {
    ++deaths;
    killer = k;
  });
  // 10 points per 1/60 s are 600 a second, so 100 health lasts about a sixth of a second. The rest
  // of the second gives a repeated death event time to show up.
  Place({{"template", HazardTemplates::kLaserTurret}, {"position", {0, 90}}, {"damage", 10}});
  Seconds(1.0f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(killer, nullptr);
}

TEST_F(HazardTest, AnObstacleInADeathZoneDissolvesOnceAndItsTrackerSurvives) {
  FighterSandbox::AddFloor(scene);
  struct Case {
    bool indestructible;
    bool gone;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    engine::GameObject* o =
        Place({{"template", HazardTemplates::kObstacle}, {"position", {0, 8}}, {"indestructible", c.indestructible}});
    ASSERT_NE(o, nullptr);
    // Being a child of the obstacle, the tracker can only outlive it if it is let go before the
    // removal.
    engine::GameObject* tracker = scene.CreateGameObject("Tracker", o);
    // Refs become empty when their object is destroyed, whereas the plain pointers o and tracker
    // would dangle after the dissolve.
    engine::Ref<engine::GameObject> obstacle(o), trackerRef(tracker);
    HazardTemplates::BuildDeathZone(scene, nullptr, {0, 6}, {60, 12}, 0.0f);
    // The zone touches it on every step; the first dissolve must still end in a removal.
    Seconds(1.0f);
    EXPECT_EQ(!obstacle, c.gone) << "indestructible " << c.indestructible;
    EXPECT_TRUE(trackerRef);
    // What is left of this case is removed before the next obstacle is built in the same place.
    // The checks skip objects already gone, and the tick lets the destruction take effect.
    if (obstacle) scene.Destroy(obstacle.get());
    if (trackerRef) scene.Destroy(trackerRef.get());
    Frames(1);
  }
}

// A zone keeps calling the dissolve on every step an obstacle lies in it: the first call
// starts it, later ones neither restart the fade nor postpone the removal.
TEST_F(HazardTest, RepeatedDissolveCallsNeitherRestartNorPostponeTheRemoval) {
  FighterSandbox::AddFloor(scene);
  auto* obstacle = PlaceGet<PhysicsObstacle>({{"template", HazardTemplates::kObstacle}, {"position", {0, 8}}});
  ASSERT_NE(obstacle, nullptr);
  Frames(1);
  // The loop runs right up to the removal, so both objects are held by Refs that can be tested
  // after each tick.
  engine::Ref<engine::GameObject> root(&obstacle->gameObject());
  engine::Ref<PhaseInEffect> fade(obstacle->_phaseInEffect);
  ASSERT_TRUE(fade);
  float lastAlpha = fade->Alpha();
  bool fadeRestarted = false;
  int steps = 0;
  for (; root && steps < 120; ++steps) {
    obstacle->Disintegrate(true);
    Frames(1);
    // The tick may have removed the obstacle together with its fade, so this is checked before
    // alpha is read. Leaving here skips the increment: the last frame is not counted in steps.
    if (!fade) break;
    // Alpha should only fall during a dissolve. A rise beyond rounding noise means that a repeated
    // call began the fade again.
    fadeRestarted = fadeRestarted || fade->Alpha() > lastAlpha + 1e-4f;
    lastAlpha = fade->Alpha();
  }
  EXPECT_FALSE(root);
  EXPECT_FALSE(fadeRestarted);
  // 0.8 s are 48 frames, plus two of slack. If each call pushed the removal back, the loop would
  // run to its cap of 120.
  EXPECT_LE(steps, static_cast<int>(PhysicsObstacle::kDeleteDelay * 60.0f) + 2) << "removed 0.8 s after the first call";
}

TEST_F(HazardTest, HitsPushAnObstacleOncePerRecord) {
  FighterSandbox::AddFloor(scene);
  auto* obstacle = PlaceGet<PhysicsObstacle>({{"template", HazardTemplates::kObstacle}, {"position", {0, 7}}});
  Frames(1);
  // One record delivered by two routes, Damage and then Impact; the obstacle has to recognise it
  // the second time.
  auto info = MakeDamageInformation("shove", 5, {400, 0}, {0, 7});
  obstacle->Damage(info, nullptr);
  const Vector2 once = obstacle->_rigidbody2D->velocity();
  obstacle->Impact(info, nullptr);
  EXPECT_GT(once.x, 0.0f);
  // No tick lies between the readings, so even a small second push would break the equality.
  EXPECT_EQ(obstacle->_rigidbody2D->velocity().x, once.x) << "the same blast reaching it twice";
  EXPECT_EQ(obstacle->Spider(), nullptr);
  EXPECT_TRUE(obstacle->IsMain());
}

TEST_F(HazardTest, AShovedBarrelRollsAWhileAndComesToRestButKeepsItsSpinInTheAir) {
  FighterSandbox::AddFloor(scene);
  auto* barrel = PlaceGet<PhysicsObstacle>(
      {{"template", HazardTemplates::kObstacle}, {"position", {-300, 6}}, {"size", {12, 12}}, {"shape", "circle"}});
  // Starts high enough to be still falling when its spin is read one second into the test.
  auto* flying = PlaceGet<PhysicsObstacle>(
      {{"template", HazardTemplates::kObstacle}, {"position", {300, 400}}, {"size", {12, 12}}, {"shape", "circle"}});
  ASSERT_TRUE(barrel && flying);
  Seconds(0.5f);  // settled on the floor
  engine::Rigidbody2D* body = barrel->_rigidbody2D.get();
  const float startX = body->position().x;
  // Rolling without slipping at 60 units a second, radius 6, rightward (clockwise).
  body->SetVelocity({60.0f, 0.0f});
  // Speed over radius is 60 / 6 = 10 radians a second, about 573 degrees. Counter-clockwise is
  // positive, so a roll to the right needs the minus sign.
  body->SetAngularVelocity(-60.0f / 6.0f * engine::Rad2Deg);
  flying->_rigidbody2D->SetAngularVelocity(600.0f);
  Seconds(0.5f);
  EXPECT_GT(std::fabs(flying->_rigidbody2D->angularVelocity()), 450.0f) << "nothing brakes a spin in the air";
  Seconds(4.0f);
  EXPECT_LT(std::fabs(body->angularVelocity()), PhysicsObstacle::kRollSpin) << "at rest a few seconds on";
  EXPECT_LT(std::fabs(body->velocity().x), 5.0f);
  // Guards against a brake that stops the barrel at once: 40 units are more than one full turn, as
  // the circumference is 2 * pi * 6, about 37.7.
  EXPECT_GT(body->position().x - startX, 40.0f) << "but it did roll a good way first";
}

TEST_F(HazardTest, ACrateKnocksWhenItLandsAndABarrelRumblesOnlyWhileItRollsOnAGround) {
  FighterSandbox::AddFloor(scene);
  auto* crate = PlaceGet<PhysicsObstacle>({{"template", HazardTemplates::kObstacle}, {"position", {-100, 40}}});
  auto* barrel = PlaceGet<PhysicsObstacle>(
      {{"template", HazardTemplates::kObstacle}, {"position", {100, 40}}, {"size", {12, 12}}, {"shape", "circle"}});
  ASSERT_TRUE(crate && barrel);
  auto* knock = crate->GetComponent<CollisionSound>();
  ASSERT_TRUE(knock && knock->audioSource);
  EXPECT_FALSE(crate->rollSound) << "a crate does not roll";
  ASSERT_TRUE(barrel->rollSound);
  engine::Rigidbody2D* body = barrel->_rigidbody2D.get();
  Frames(1);
  // The barrel is still falling from height 40, so this tests spin without ground contact.
  body->SetAngularVelocity(400.0f);
  Frames(2);
  EXPECT_FALSE(barrel->rollSound->isPlaying()) << "spinning in the air is silent";

  bool knocked = false;
  // A knock can be over within a few frames, so it is polled after every tick and not looked for
  // at the end. 240 frames give the crate four seconds to land.
  for (int i = 0; i < 240 && !knocked; ++i) {
    Frames(1);
    knocked = knock->audioSource->isPlaying();
  }
  EXPECT_TRUE(knocked) << "the crate's landing is heard";

  Seconds(1.0f);  // the barrel has landed too
  // Both motions are cleared by hand, as the barrel may still be rolling from the spin it got in
  // the air.
  body->SetAngularVelocity(0.0f);
  body->SetVelocity({});
  Frames(2);
  EXPECT_FALSE(barrel->rollSound->isPlaying()) << "at rest";
  body->SetVelocity({-60.0f, 0.0f});
  // Positive spin agrees with the motion to the left. Rolling without slip would need about 573
  // degrees a second, so the barrel slips a little and must still count as rolling.
  body->SetAngularVelocity(300.0f);
  Frames(2);
  EXPECT_TRUE(barrel->rollSound->isPlaying()) << "rolling along the floor";
  barrel->Disintegrate(false);
  // One frame is far less than the dissolve takes, so the barrel still exists and the silence must
  // come from the start of the dissolve, not from its removal.
  Frames(1);
  EXPECT_FALSE(barrel->rollSound->isPlaying()) << "a dissolving barrel falls silent";
}

TEST_F(HazardTest, APortalSendsAFighterFromItsEntryToItsExitAndTheExitSendsNobody) {
  SpiderController* s = SettledOnFloor({-40, 0});
  auto* pair = PlaceGet<PortalController>(
      {{"template", HazardTemplates::kPortal}, {"position", {0, 12}}, {"exit", {200, 60}}});
  ASSERT_NE(pair, nullptr);
  // Walks right into the gate 40 units away and stops at the first trip. The cap of 150 frames,
  // 2.5 seconds, ends the loop if no trip happens.
  for (int i = 0; i < 150 && pair->teleports() == 0; ++i) {
    s->OnMove({1, 0});
    Frames(1);
  }
  // Input is let go at once, otherwise the fighter would walk on from the exit and the distance
  // below would mean nothing.
  s->OnMove({});
  Seconds(1.0f);
  EXPECT_EQ(pair->teleports(), 1) << "one trip however many limbs touched the gate";
  EXPECT_LT(Vector2::Distance(s->GetPosition(), {200, 60}), 45.0f);
  // Standing in the exit gate sends it nowhere.
  Seconds(1.0f);
  EXPECT_EQ(pair->teleports(), 1);
}

TEST_F(HazardTest, ZeroGravityMarkersAreCountedAcrossAMapSwap) {
  const Vector2 normal = world.gravity();
  auto marker = [&] { return Place({{"template", HazardTemplates::kZeroGravity}}); };
  engine::GameObject* first = marker();
  EXPECT_EQ(world.gravity(), Vector2{});
  // The next weightless map is built before the old one is freed.
  scene.Destroy(first);
  // Destruction waits for the next tick, so two markers exist for a moment. If the first simply
  // restored gravity as it went, the second map would lose its weightlessness.
  engine::GameObject* second = marker();
  Frames(1);
  EXPECT_EQ(world.gravity(), Vector2{}) << "the old marker's removal kept the new map weightless";
  // A map without a marker gets gravity back once the old one is gone.
  scene.Destroy(second);
  Frames(1);
  EXPECT_EQ(world.gravity(), normal);
  EXPECT_EQ(ZeroGravity::CountIn(scene), 0);
}

TEST_F(HazardTest, ADeathZoneRisesByGameTimeAndATideTurnsAtItsLimit) {
  DeathZone* still = PlaceGet<DeathZone>({{"template", HazardTemplates::kDeathZone}, {"position", {-300, 0}}});
  // The speed counts per 1/60 s of game time: ten frames at 0.5 lift the zone by 5.
  DeathZone* tide = PlaceGet<DeathZone>({{"template", HazardTemplates::kDeathZone},
                                         {"position", {300, 0}},
                                         {"upSpeed", 0.5},
                                         {"riseLimit", 20}});
  Frames(10);
  EXPECT_EQ(still->transform().position().y, 0.0f);
  EXPECT_NEAR(tide->risen(), 5.0f, 1e-3f);
  engine::Time::SetTimeScale(0.1f);
  // Scaled along with time, so a frame still runs one step, now worth 0.05 units; 100 of them add
  // 5.
  engine::Time::SetFixedDeltaTime(1.0f / 600.0f);
  Frames(100);  // 1/6 s of game time in slow motion: the same rise as 10 normal steps
  EXPECT_NEAR(tide->risen(), 10.0f, 0.01f);
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  Frames(30);  // up to 20 in 20 more steps, then 10 steps back down
  EXPECT_NEAR(tide->risen(), 15.0f, 0.01f);
  // The zone began at height 0, so its transform must agree with its own count of the rise.
  EXPECT_NEAR(tide->transform().position().y, 15.0f, 0.01f);
}

TEST_F(HazardTest, APlatformStabilizerDampsDriftAndSpinOnlyAboveItsThresholds) {
  // Without gravity, and with the raft's own drag set to zero below, only the stabilizer is left
  // to slow it.
  world.SetGravity({});
  struct Case {
    float minVelocity;
    bool damped;
  };
  // The raft moves and spins at 50 in both cases, above the first threshold of 5 and below the
  // second of 100.
  for (Case c : {Case{5.0f, true}, Case{100.0f, false}}) {
    engine::Rigidbody2D* raft = FighterSandbox::AddCrate(scene, {0, 200}, 20, 5);
    raft->SetDrag(0.0f);
    raft->SetAngularDrag(0.0f);
    auto* damping = raft->gameObject().AddComponent<PlatfromStabilizer>();
    damping->stabilizeForce = 2.0f;
    damping->angularStabilizeForce = 40.0f;
    damping->minVelocity = c.minVelocity;
    damping->angularMinVelocity = c.minVelocity;
    raft->SetVelocity({50, 0});
    raft->SetAngularVelocity(-50.0f);
    Seconds(1.0f);
    EXPECT_EQ(raft->velocity().x < 40.0f, c.damped) << raft->velocity().x;
    // The spin is negative, so damping shows as a rise towards zero, past -40. Comparing two
    // booleans lets one line check both the damped and the undamped case.
    EXPECT_EQ(raft->angularVelocity() > -40.0f, c.damped) << raft->angularVelocity();
    scene.Destroy(&raft->gameObject());
  }
}

}  // namespace
}  // namespace game::testing
