// The brain on real physics: level scaling, when a gun volley starts and how it works the
// trigger, going for a free weapon, keeping away unarmed, closing in behind a wall, and the
// volley's checks on its target and shooter.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/common/Vector2Extension.h"
#include "game/fighter/WebMaker.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/ParticleBlade.h"
#include "tests/game/ai/AiTestScene.h"

namespace game::testing {
namespace {

using engine::Json;
using engine::Vector2;

TEST(SpiderAILevel, ScalesRangesCooldownsAndChances) {
  struct Case {
    int level;
    float range, cooldown, safe, trace, traceCooldown, chance;
  };
  for (Case c :
       {Case{1, 1.01f, 3.97f, 0.614f, 3.05f, 4.97f, 5.18f}, Case{50, 1.5f, 2.5f, 1.3f, 5.5f, 3.5f, 14},
        Case{100, 2, 1, 2, 8, 2, 23}, Case{250, 2, 1, 2, 8, 2, 23}, Case{-5, 1, 4, 0.6f, 3, 5, 5}}) {
    SpiderAI ai;
    ai.SetAILevel(c.level);
    EXPECT_FLOAT_EQ(ai.gunFightState.attackRangeMultiply, c.range) << c.level;
    EXPECT_NEAR(ai.gunFightState.shootingCooldown, c.cooldown, 1e-5f) << c.level;
    EXPECT_NEAR(ai.escapingState.safeDistanceMultiply, c.safe, 1e-5f) << c.level;
    EXPECT_NEAR(ai.bladeFightState.traceDuration, c.trace, 1e-5f) << c.level;
    EXPECT_NEAR(ai.bladeFightState.cooldownTrace, c.traceCooldown, 1e-5f) << c.level;
    EXPECT_NEAR(ai.bladeFightState.chanceSpecialAttack, c.chance, 1e-4f) << c.level;
  }
}

struct BrainTest : AiTest {
  SpiderController* shooter = nullptr;
  SpiderController* target = nullptr;
  BaseGun* gun = nullptr;

  // A shooter at x = 0 and a standing target at `distance`, both on a floor.
  void Duel(float distance, int level, const std::string& kind = "RifleGun") {
    Floor();
    shooter = Computer({0, 0}, level, false);
    target = Dummy({distance, 0});
    Enemies(shooter, target);
    Seconds(1.0f);
    gun = GiveGun(shooter, kind);
    gun->canJumpShot = false;
    Frames(5);
    shooter->ai->StartFighting();
  }
  // Steps until a volley has started (or `seconds` pass); the game time it started.
  float UntilVolley(int count, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (shooter->ai->volleys() >= count) return engine::Time::time();
      Frames(1);
    }
    return -1.0f;
  }
};

// One fresh scene per case of a table.
struct BrainCase final : BrainTest {
  void TestBody() override {}
};

TEST(BrainCases, ShootsFromTheScaledRangeOnly) {
  struct Case {
    int level;
    float rangeFactor;  // target distance over the gun's range
    bool shoots;
  };
  for (Case c : {Case{1, 0.9f, true}, Case{1, 1.15f, false}, Case{100, 1.8f, true}, Case{100, 2.3f, false}}) {
    BrainCase t;
    t.Duel(90.0f * c.rangeFactor, c.level);
    ASSERT_FLOAT_EQ(t.gun->GetAttackRange(), 90.0f);
    t.Frames(3);
    EXPECT_EQ(t.shooter->ai->volleys() > 0, c.shoots) << c.level << " at " << c.rangeFactor;
    EXPECT_EQ(t.shooter->ai->SpiderState(), "GunFightState");
  }
}

TEST(BrainCases, CoolsDownBetweenVolleysByLevel) {
  for (auto [level, cooldown] : {std::pair{1, 3.97f}, std::pair{100, 1.0f}}) {
    BrainCase t;
    t.Duel(60.0f, level);
    ASSERT_GE(t.UntilVolley(1, 1.0f), 0.0f);
    while (t.shooter->ai->shotting) t.Frames(1);
    const float ended = engine::Time::time();
    EXPECT_NEAR(t.shooter->ai->gunFightState.canAttackTime - ended, cooldown, 0.05f) << level;
    const float next = t.UntilVolley(2, cooldown + 1.0f);
    ASSERT_GE(next, 0.0f) << level;
    // Not before the cooldown; a little after it when the shooter first walks back into range.
    EXPECT_GE(next - ended, cooldown - 0.02f) << level;
    EXPECT_LT(next - ended, cooldown + 0.5f) << level;
  }
}

TEST(BrainCases, WorksEachTriggerKindItsWay) {
  struct Case {
    const char* kind;
    int minPresses, maxPresses;  // over one volley
  };
  // One press for single-shot guns; a held trigger for a second (one press a step); a second
  // press at most every 0.1 s for the tapped ones.
  for (Case c :
       {Case{"SingleShotGunReload", 1, 1}, Case{"RifleGun", 60, 61}, Case{"SingleShotGun", 68, 71}}) {
    BrainCase t;
    t.Duel(60.0f, 10, c.kind);
    ASSERT_GE(t.UntilVolley(1, 1.0f), 0.0f);
    while (t.shooter->ai->shotting) t.Frames(1);
    EXPECT_GE(t.shooter->ai->attackPresses(), c.minPresses) << c.kind;
    EXPECT_LE(t.shooter->ai->attackPresses(), c.maxPresses) << c.kind;
  }
}

TEST_F(BrainTest, ClosesInWhenAWallBlocksTheShot) {
  Floor();
  Platform({40, 30}, {10, 60});  // a wall between the two
  shooter = Computer({0, 0}, 10, false);
  target = Dummy({80, 0});
  Enemies(shooter, target);
  Seconds(1.0f);
  gun = GiveGun(shooter);
  Frames(5);
  shooter->ai->StartFighting();
  Frames(3);
  EXPECT_EQ(shooter->ai->volleys(), 0);
  EXPECT_TRUE(Planner(shooter)->moveQueue);
  // Toward the target (the planner puts the point on the ground under it).
  EXPECT_NEAR(Planner(shooter)->TargetMovePosition.x, target->GetPosition().x, 2.0f);
  // A gun that shoots through walls fires from here.
  gun->canShotThroughWall = true;
  Frames(2);
  EXPECT_EQ(shooter->ai->volleys(), 1);
}

TEST(BrainCases, AVolleyEndsWhenItsTargetDiesOrTheShooterFreezes) {
  for (bool freeze : {false, true}) {
    BrainCase t;
    t.Duel(60.0f, 10);
    ASSERT_GE(t.UntilVolley(1, 1.0f), 0.0f);
    t.Seconds(0.3f);
    ASSERT_TRUE(t.shooter->ai->shotting);
    if (freeze)
      t.shooter->Freeze(false);
    else
      t.target->health->Die({}, t.shooter);
    t.Frames(2);
    EXPECT_FALSE(t.shooter->ai->shotting) << freeze;
    EXPECT_FALSE(t.shooter->ai->gunFightState.shooting) << freeze;  // the call-back came
    const int presses = t.shooter->ai->attackPresses();
    t.Seconds(0.5f);
    EXPECT_EQ(t.shooter->ai->attackPresses(), presses) << freeze;
  }
}

TEST_F(BrainTest, GoesForAFreeWeaponAndKeepsAwayWithoutOne) {
  WeaponRegister();
  Floor();
  Platform({-200, 40}, {80, 10});
  shooter = Computer({0, 0}, 100, false);
  target = Dummy({30, 0});  // unarmed: attack range 60, kept at 60 x 2 at level 100
  Enemies(shooter, target);
  Seconds(1.0f);
  shooter->ai->StartFighting();
  Frames(2);
  EXPECT_EQ(shooter->ai->SpiderState(), "EscapingState");
  // Both on the floor: it heads for the other platform.
  SpiderMoveHelper* move = Planner(shooter);
  EXPECT_TRUE(move->moveQueue);
  EXPECT_LT(move->TargetMovePosition.x, -150.0f);

  BaseGun* free = MakeGun(GunContent("RifleGun", 1.0f, 50.0f, 8.0f), {-90, 5});
  free->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  Frames(2);
  EXPECT_EQ(shooter->ai->SpiderState(), "PickingUpWeaponState");
  Seconds(6.0f);
  EXPECT_EQ(shooter->weaponManager->equippedWeapon.get(), free);
  EXPECT_EQ(shooter->ai->SpiderState(), "GunFightState");
}

// An unarmed fighter under a platform whose top holds the nearest weapon, shut in a cage so that
// no plan reaches it: the fighter gives that weapon up within seconds, then takes the one on the
// floor when there is one, or else keeps away unarmed; either way it does not hang on a web
// under the platform for long.
TEST(BrainCases, GivesUpAWeaponItCannotReachAndDoesNotHangUnderItsPlatform) {
  for (bool second : {true, false}) {
    BrainCase t;
    t.WeaponRegister();
    t.Floor();
    t.Platform({0, 40}, {60, 7});      // underside 36.5, top 43.5
    t.Platform({0, 58}, {84, 6});      // the cage's lid
    t.Platform({-36, 49}, {4, 12});    // and its posts
    t.Platform({36, 49}, {4, 12});
    t.shooter = t.Computer({0, 0}, 1, false);
    t.target = t.Dummy({300, 0});
    AiTest::Enemies(t.shooter, t.target);
    t.Seconds(1.0f);
    BaseGun* caged = t.MakeGun(WeaponTest::GunContent("RifleGun", 1.0f, 50.0f, 8.0f), {0, 47});
    BaseGun* free = second ? t.MakeGun(WeaponTest::GunContent("RifleGun", 1.0f, 50.0f, 8.0f), {-160, 4}) : nullptr;
    if (free) free->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
    t.shooter->ai->StartFighting();
    t.Frames(2);
    ASSERT_EQ(t.shooter->ai->SpiderState(), "PickingUpWeaponState") << second;

    // Seconds on a web under the platform, from a second after the give-up on.
    float gaveUpAt = -1.0f, hangingAfter = 0.0f;
    for (int i = 0; i < 15 * 60; ++i) {
      t.Frames(1);
      const float now = static_cast<float>(i) / 60.0f;
      const Vector2 at = t.shooter->GetPosition();
      const bool under = std::abs(at.x) < 32.0f && at.y < 36.5f && at.y > 5.0f;
      if (gaveUpAt >= 0.0f && now > gaveUpAt + 1.0f && under && t.shooter->webMaker->WebConnected())
        hangingAfter += 1.0f / 60.0f;
      if (gaveUpAt < 0.0f && t.shooter->ai->pickingUpWeaponState.GaveUp(caged)) gaveUpAt = now;
    }
    EXPECT_GE(gaveUpAt, 0.0f) << second;
    EXPECT_LT(gaveUpAt, PickingUpWeaponState::kGiveUpAfter + 3.0f) << second;
    EXPECT_LT(hangingAfter, 0.5f) << second;
    EXPECT_NE(t.shooter->weaponManager->equippedWeapon.get(), caged) << second;
    if (second) {
      EXPECT_EQ(t.shooter->weaponManager->equippedWeapon.get(), free);
    } else {
      EXPECT_EQ(t.shooter->ai->SpiderState(), "EscapingState");
      EXPECT_FALSE(t.shooter->webMaker->WebConnected());
    }
  }
}

TEST_F(BrainTest, ThrowsAGrenadeAtItsTargetWhenInRange) {
  Floor();
  shooter = Computer({0, 0}, 10, false);
  target = Dummy({70, 0});
  Enemies(shooter, target);
  Seconds(1.0f);
  auto* grenade = MakeGun<Grenade>(GunContent("Grenade", 50, -1, 1), shooter->GetPosition() + Vector2{0, 6});
  grenade->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  engine::Ref<Grenade> ref(grenade);
  shooter->weaponManager->EquipWeapon(grenade);
  Frames(5);
  ASSERT_LT(70.0f, grenade->GetAttackRange() * shooter->ai->gunFightState.attackRangeMultiply);
  shooter->ai->StartFighting();
  Seconds(0.6f);
  EXPECT_EQ(shooter->ai->volleys(), 1);
  EXPECT_EQ(shooter->ai->SpiderState(), "EscapingState") << "empty hands once it is thrown";
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->armed());
  EXPECT_EQ(shooter->weaponManager->equippedWeapon.get(), nullptr) << "thrown";
  EXPECT_GT(ref->GetComponent<engine::Rigidbody2D>()->velocity().x, 20.0f) << "toward the target";
}

TEST_F(BrainTest, ABladeInHandChasesTheTargetAndKeepsAwayByTurns) {
  for (bool twoSided : {false, true}) {
    BrainCase t;
    t.Floor();
    t.shooter = t.Computer({0, 0}, 10, false);
    t.target = t.Dummy({150, 0});
    Enemies(t.shooter, t.target);
    t.Seconds(1.0f);
    Json extra = Json::array({Json{{"type", "BladeLength"}, {"baseValue", 20}, {"upgradable", false}},
                              Json{{"type", "BladeReliability"}, {"baseValue", 10}, {"upgradable", false}}});
    Weapon* blade = t.MakeGun<Weapon>(
        t.GunContent(twoSided ? "ParticleBlade2Direction" : "ParticleBlade", 10, -1, 1, 0, extra),
        t.shooter->GetPosition() + Vector2{0, 6});
    t.shooter->weaponManager->EquipWeapon(blade);
    t.Frames(5);
    BladeFightState::BladeKind kind{};
    ASSERT_TRUE(BladeFightState::IsFightingBlade(blade, &kind));
    EXPECT_EQ(kind, twoSided ? BladeFightState::BladeKind::TwoD : BladeFightState::BladeKind::OneD);
    t.shooter->ai->StartFighting();
    t.Frames(2);
    EXPECT_EQ(t.shooter->ai->SpiderState(), "BladeFightState");
    BladeFightState& state = t.shooter->ai->bladeFightState;
    EXPECT_TRUE(state.canTracing) << "the first chase starts at once";
    EXPECT_TRUE(Planner(t.shooter)->moveQueue);
    EXPECT_NEAR(state.stopTracingTime - engine::Time::time(), state.traceDuration, 0.05f);
    t.Seconds(state.traceDuration + 0.1f);
    EXPECT_FALSE(state.canTracing) << "then it keeps away for a while";
  }
}

// The special attacks work whatever the weapon in hand (the blade state starts them with a blade).
TEST_F(BrainTest, SpecialAttackOneChargesTheTargetThenStandsAndEndsWhenTheTargetDies) {
  Duel(200.0f, 10);
  shooter->ai->StopFighting();  // only the attack steers
  bool done = false;
  ASSERT_TRUE(shooter->ai->specialAttackBlade1(target, [&] { done = true; }));
  EXPECT_EQ(shooter->ai->attackPresses(), 1);
  Frames(3);
  SpiderMoveHelper* move = Planner(shooter);
  EXPECT_TRUE(move->moveQueue);
  EXPECT_NEAR(move->TargetMovePosition.x, target->GetPosition().x, 2.0f) << "runs into the target";
  Seconds(2.1f);  // the charge is over (1 to 2 s); the fighter stands for a second
  EXPECT_FALSE(move->moveQueue);
  EXPECT_FALSE(done);
  Seconds(1.0f);
  EXPECT_TRUE(done);

  done = false;
  ASSERT_TRUE(shooter->ai->specialAttackBlade1(target, [&] { done = true; }));
  Frames(2);
  target->health->Die({}, shooter);
  Frames(2);
  EXPECT_TRUE(done) << "no charge at a dead fighter";
}

TEST_F(BrainTest, SpecialAttackTwoSpinsTheAimFasterAndFaster) {
  Duel(200.0f, 10);
  shooter->ai->StopFighting();
  ManualAim(shooter);
  bool done = false;
  ASSERT_TRUE(shooter->ai->specialAttackBlade2([&] { done = true; }));
  auto angle = [&] { return Vector2::SignedAngle(Vector2::up(), shooter->weaponManager->TargetDirection); };
  Frames(2);
  float last = angle(), early = 0.0f, late = 0.0f;
  for (int i = 0; i < 100 && !done; ++i) {
    Frames(1);
    const float step = std::abs(
        Vector2::SignedAngle(Vector2::up(), Vector2Extension::Rotate(Vector2::up(), angle() - last)));
    if (i < 10) early += step;
    if (i >= 90) late += step;
    last = angle();
  }
  EXPECT_GT(late, early) << "the spin speeds up";
  Seconds(2.5f);
  EXPECT_TRUE(done) << "over within 4 s";
}

TEST_F(BrainTest, StandsStillWithoutEnemies) {
  Floor();
  shooter = Computer({0, 0}, 50, true);  // made outside a spawner: acts once released
  Seconds(1.0f);
  GiveGun(shooter);
  const Vector2 at = shooter->GetPosition();
  Seconds(2.0f);
  EXPECT_EQ(shooter->ai->SpiderState(), "IdleState");
  EXPECT_FALSE(Planner(shooter)->moveQueue);
  EXPECT_EQ(shooter->ai->attackPresses(), 0);
  EXPECT_LT(Vector2::Distance(shooter->GetPosition(), at), 3.0f);
}

}  // namespace
}  // namespace game::testing
