#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/GameplayStat.h"
#include "game/fighter/ArrowDirection.h"
#include "game/fighter/ControlOverlay.h"
#include "game/fighter/InputController.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The registry as it was before the fixture added the weapon templates: put back afterwards so
// that later tests see the templates they registered themselves, and no more.
struct SavedTemplates {
  engine::TemplateRegistry saved = engine::TemplateRegistry::Global();
  ~SavedTemplates() { engine::TemplateRegistry::Global() = saved; }
};

struct VacuumTest : SavedTemplates, WeaponTest {
  static PickUpVacuum* VacuumOf(SpiderController* s) { return s->GetComponentInChildren<PickUpVacuum>(); }

  /// A gun lying on the floor `dx` units beside the fighter's body (never held by anyone).
  Weapon* FloorGun(SpiderController* s, float dx) {
    auto* gun = MakeGun(GunContent("RifleGun", 5, 10, 5), {s->GetPosition().x + dx, 2.0f}, 90.0f);
    gun->weaponBody->SetGravityScale(1.0f);
    return gun;
  }

  /// Puts the weapon down on the floor `dx` units beside the body, at rest.
  static void LayDown(SpiderController* s, Weapon* gun, float dx) {
    gun->weaponBody->SetPosition({s->GetPosition().x + dx, 2.0f});
    gun->weaponBody->SetRotation(90.0f);
    gun->weaponBody->SetVelocity({});
    gun->weaponBody->SetAngularVelocity(0.0f);
  }

  /// Equips the gun and throws it the way the pick-up control does, then releases the control.
  static void EquipAndThrow(SpiderController* s, Weapon* gun) {
    s->weaponManager->EquipWeapon(gun);
    s->weaponManager->OnEquip(true);
    s->weaponManager->OnEquip(false);
    ASSERT_FALSE(gun->equipped);
  }

  /// The pick-up control as the player's input sends it: the hand first, then the vacuum.
  static void PickUpControl(SpiderController* s, bool press) {
    s->weaponManager->OnEquip(press);
    VacuumOf(s)->OnEquip(press);
  }

  /// Game seconds until `done` holds, or -1 when it has not after `limit` seconds.
  float SecondsUntil(const std::function<bool()>& done, float limit) {
    for (int frame = 1; frame <= static_cast<int>(limit * 60.0f); ++frame) {
      Frames(1);
      if (done()) return frame / 60.0f;
    }
    return -1.0f;
  }

  float DistanceToBody(SpiderController* s, Weapon* gun) const {
    return Vector2::Distance(gun->GetPosition(), s->GetPosition());
  }
};

TEST_F(VacuumTest, AWeaponFarFromTheHandComesOnlyWithTheVacuumHeld) {
  struct Case {
    float distance;
    bool thrownByThisFighter;  // the fighter's last weapon, so the recall may bring it
    bool holdVacuum;
    bool taken;
  };
  const Case cases[] = {
      {11, true, false, true},   // close enough for the hand alone
      {20, true, false, false},  // out of the hand's reach
      {20, true, true, true},    // pulled and recalled
      {20, false, true, true},   // a weapon lying there is pulled in
      {40, false, true, false},  // beyond the pull, and not this fighter's
      {40, true, true, true},    // the recall reaches it anywhere
  };
  for (const Case& c : cases) {
    scene.Clear();
    SpiderController* s = SettledOnFloor();
    ManualAim(s);
    Weapon* gun = FloorGun(s, c.distance);
    if (c.thrownByThisFighter) {
      EquipAndThrow(s, gun);
      LayDown(s, gun, c.distance);
    } else {
      s->weaponManager->sinceDropWeapon = 0.0f;
    }
    if (c.holdVacuum) PickUpControl(s, true);
    const float at = SecondsUntil([&] { return gun->equipped; }, 3.0f);
    SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " thrown " << c.thrownByThisFighter
                                      << " hold " << c.holdVacuum);
    EXPECT_EQ(at > 0.0f, c.taken) << "taken after " << at << " s";
    if (!c.taken) continue;
    EXPECT_GE(at, 0.5f);  // the hand takes nothing sooner after it emptied
    if (c.distance <= 20) {
      EXPECT_LT(at, 1.5f);
    }
    EXPECT_EQ(s->weaponManager->equippedWeapon.get(), gun);
  }
}

TEST_F(VacuumTest, HoldingTheControlAfterAThrowPullsNothingUntilItIsPressedAgain) {
  FighterSandbox::AddFloor(scene);
  InputController* input = BuildControlOverlay(scene);
  SpiderController* s = Spawn();
  Seconds(1.0f);
  ManualAim(s);
  input->EnableController(s);
  Weapon* gun = FloorGun(s, 0);
  s->weaponManager->EquipWeapon(gun);
  Seconds(0.5f);

  input->PressPickUp();  // throws
  ASSERT_FALSE(gun->equipped);
  EXPECT_FALSE(VacuumOf(s)->tryingToVacuum());
  Frames(1);
  LayDown(s, gun, 25.0f);  // within the pull's reach, out of the hand's
  Seconds(1.5f);           // the control is still held
  EXPECT_FALSE(gun->equipped);
  EXPECT_NEAR(DistanceToBody(s, gun), 26.0f, 2.0f);
  EXPECT_EQ(s->stat->vacuum, 0.0f);

  input->ReleasePickUp();
  input->PressPickUp();
  EXPECT_TRUE(VacuumOf(s)->tryingToVacuum());
  EXPECT_GT(SecondsUntil([&] { return gun->equipped; }, 3.0f), 0.0f);
  EXPECT_GT(s->stat->vacuum, 0.2f);
}

TEST_F(VacuumTest, TheRecallBringsBackOnlyAWeaponThisFighterHeldLast) {
  for (bool otherHeldItSince : {false, true}) {
    scene.Clear();
    SpiderController* a = SettledOnFloor({0, 0});
    SpiderController* b = Spawn({250, 0});
    Seconds(0.5f);
    ManualAim(a);
    ManualAim(b);
    Weapon* gun = FloorGun(a, 0);
    EquipAndThrow(a, gun);
    if (otherHeldItSince) {
      EquipAndThrow(b, gun);
      EXPECT_EQ(a->weaponManager->lastWeapon.get(), gun);  // a still remembers it
    }
    LayDown(a, gun, 50.0f);  // beyond the pull's reach
    PickUpControl(a, true);
    const float at = SecondsUntil([&] { return gun->equipped; }, 6.0f);
    SCOPED_TRACE(otherHeldItSince ? "held by the other fighter since" : "held by this fighter last");
    EXPECT_EQ(at > 0.0f, !otherHeldItSince);
    if (otherHeldItSince) {
      EXPECT_GT(DistanceToBody(a, gun), 45.0f);
      EXPECT_FALSE(VacuumOf(a)->vacuuming());
    }
  }
}

TEST_F(VacuumTest, APullShowsSuctionParticlesPlaysItsSoundAndCountsItsTime) {
  SpiderController* s = SettledOnFloor();
  PickUpVacuum* vacuum = VacuumOf(s);
  ASSERT_TRUE(vacuum->vacuumPsSmall && vacuum->vacuumPs && vacuum->vacuumSound);
  // Held with nothing in reach: no pull, so the sound does not start.
  PickUpControl(s, true);
  Frames(10);
  EXPECT_FALSE(vacuum->vacuuming());
  EXPECT_FALSE(vacuum->vacuumSound->isPlaying());

  // The body leans, so the emission has to turn from the body's axis to reach the weapon.
  s->health->GetComponent<engine::Rigidbody2D>()->SetRotation(30.0f);
  Weapon* gun = FloorGun(s, -25);
  const float before = s->stat->vacuum;
  vacuum->vacuumPsSmall->Clear();
  scene.FixedStep();
  EXPECT_TRUE(vacuum->vacuuming());
  std::vector<engine::Particle> ps;
  ASSERT_EQ(vacuum->vacuumPsSmall->GetParticles(ps), 2);
  const Vector2 n = (s->GetPosition() - gun->GetPosition()).normalized();
  for (const engine::Particle& p : ps) {
    const bool atWeapon = Vector2::Distance(p.position, gun->GetPosition()) < 5.0f;
    const bool atBody = Vector2::Distance(p.position, s->GetPosition()) < 5.0f;
    ASSERT_TRUE(atWeapon || atBody) << p.position.x << "," << p.position.y;
    // The one at the weapon streams toward the body, the one at the body toward the weapon.
    EXPECT_GT(Vector2::Dot(p.velocity.normalized(), atWeapon ? n : -n), 0.95f);
  }
  EXPECT_EQ(vacuum->vacuumPs->particleCount(), 0);  // the large effect is the recall's
  EXPECT_NEAR(s->stat->vacuum - before, engine::Time::fixedDeltaTime(), 1e-6f);

  Frames(1);
  EXPECT_TRUE(vacuum->vacuumSound->isPlaying());
  PickUpControl(s, false);
  Frames(1);
  EXPECT_FALSE(vacuum->vacuumSound->isPlaying());
  EXPECT_FALSE(vacuum->vacuuming());

  // A fighter that dies mid-pull falls silent and pulls no more, the control still held.
  PickUpControl(s, true);
  Frames(2);
  ASSERT_TRUE(vacuum->vacuumSound->isPlaying());
  s->health->Die({}, nullptr);
  Frames(1);
  EXPECT_FALSE(vacuum->vacuumSound->isPlaying());
  EXPECT_FALSE(vacuum->vacuuming());
}

TEST_F(VacuumTest, TheArrowHidesUnderATenthOfInputAndPointsAlongIt) {
  SpiderController* s = SettledOnFloor();
  engine::GameObject* root = s->_arrowDirection.get();
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->activeSelf());  // only the player's fighter shows it
  s->EnableArrowDirection(true);
  engine::GameObject* arrow = root->GetComponent<ArrowDirection>()->arrow.get();
  engine::GameObject* sprite = arrow->FindChild("ArrowSprite");
  struct Case {
    Vector2 input;
    bool shown;
    float angle;
  };
  const Case cases[] = {{{0, 0}, false, 0},
                        {{0.06f, -0.07f}, false, 0},
                        {{1, 0}, true, 0},
                        {{0, 1}, true, 90},
                        {{-1, 0}, true, 180},
                        {{0.6f, -0.8f}, true, -53.13f},
                        {{0.07f, 0.08f}, true, 48.81f}};
  for (const Case& c : cases) {
    s->OnMove(c.input);
    Frames(1);
    SCOPED_TRACE(::testing::Message() << "input " << c.input.x << "," << c.input.y);
    EXPECT_EQ(arrow->activeSelf(), c.shown);
    if (!c.shown) continue;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(arrow->transform().rotation(), c.angle), 0.0f, 0.1f);
    // The arrow sits outside the body, on the side the input points to.
    const Vector2 out = sprite->transform().position() - s->GetPosition();
    EXPECT_GT(out.magnitude(), 8.0f);
    EXPECT_GT(Vector2::Dot(out.normalized(), c.input.normalized()), 0.99f);
  }
  s->OnMove({});
}

}  // namespace
}  // namespace game::testing
