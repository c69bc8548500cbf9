/*
 * Puts blades into a small simulated scene and checks their wear, length, charge, field hits,
 * ownership and colour. The fixture builds a blade or a fighter on demand; a test then hands the
 * blade to a fighter or pins it as a kinematic body, advances frames, and reads the outcome from
 * the blade, its field and the fighter's health. Some effects show only after further frames, so
 * the frame counts are part of what is checked. A blade expected to vanish is watched through a
 * Ref, because its raw pointer must not be used afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameData.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/weapons/ForceField.h"
#include "game/weapons/ParticleBlade.h"
#include "game/weapons/ParticleBlade2Direction.h"
#include "game/weapons/ParticleField.h"
#include "game/weapons/WeaponTargets.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Json;
using engine::Vector2;

struct BladesTest : WeaponTest {
  // T chooses both the content's kind string and the component that MakeGun returns, so the two
  // cannot disagree. Length and reliability travel as content properties and damage as a plain
  // argument.
  template <class T = ParticleBlade>
  T* Blade(float length = 20, float reliability = 10, Vector2 at = {0, 40}, float damage = 10) {
    Json extra =
        Json::array({Json{{"type", "BladeLength"}, {"baseValue", length}, {"upgradable", false}},
                     Json{{"type", "BladeReliability"}, {"baseValue", reliability}, {"upgradable", false}}});
    const char* kind =
        std::is_same_v<T, ParticleBlade2Direction> ? "ParticleBlade2Direction" : "ParticleBlade";
    return MakeGun<T>(GunContent(kind, damage, -1, 1, 0, extra), at);
  }
  // The floor is added with the first fighter only. floor_ belongs to the fixture and is not reset
  // by scene.Clear(), so a test that clears the scene and then calls this again gets no new floor.
  SpiderController* Fighter(Vector2 feet) {
    if (!floor_) FighterSandbox::AddFloor(scene);
    floor_ = true;
    SpiderController* s = Spawn(feet);
    s->RestoreHealth(100);
    return s;
  }
  static DamageInformationPtr Hit() { return MakeDamageInformation("hit", 5, {1, 0, 0}, {0, 40, 0}); }
  bool floor_ = false;
};

TEST_F(BladesTest, EachNewHitCostsOnePointAndAWornOutBladeIsThrownAndDissolves) {
  SpiderController* holder = Fighter({0, 0});
  Seconds(1.0f);
  auto* blade = Blade(20, 3, holder->GetPosition() + Vector2{0, 6});
  holder->weaponManager->EquipWeapon(blade);
  const int shotsBefore = holder->stat->shoot;
  // Both calls in a pass share one record and each pass makes a new one, so two passes cost two of
  // the three points and leave 1. The hit after the loop takes the last.
  for (int hit = 0; hit < 2; ++hit) {
    DamageInformationPtr info = Hit();
    blade->Impact(info, nullptr);  // an impact and the damage of the same hit: one point
    blade->Damage(info, nullptr);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(blade->CurrentAmmo(), 1.0f);
  EXPECT_EQ(holder->stat->shoot, shotsBefore) << "wear is no shot";
  EXPECT_TRUE(blade->equipped);
  blade->Damage(Hit(), nullptr);
  Frames(2);
  EXPECT_FALSE(blade->equipped) << "worn out: thrown away";
  EXPECT_TRUE(blade->isDissolving);
  // Taken while the blade still exists. The Ref turns false once the blade is destroyed, which the
  // raw pointer could not show.
  engine::Ref<ParticleBlade> ref(blade);
  Seconds(2.2f);
  EXPECT_FALSE(ref);
}

TEST_F(BladesTest, TheBladeIsCutShortByWearAndByWalls) {
  auto* blade = Blade(20, 10);
  blade->SetCurrentAmmo(4, false);
  blade->TurnOn();
  Frames(2);
  // With 4 points set, the expected fraction is 5/10, one point above what is left: 20 * 5 / 10 =
  // 10 units.
  EXPECT_NEAR(blade->CurrentSize().y, 20.0f * 5.0f / 10.0f, 0.01f) << "4 of 10 points left: half the length";

  // Back at full reliability the blade would reach 20 units, so a length of 6 can then come only
  // from the wall.
  blade->RestoreAmmo();
  // A wall 6 units above the blade's base (the blade points up).
  engine::GameObject* wall = scene.CreateGameObject("Wall");
  wall->SetLayer(engine::LayerMask::NameToLayer("World"));
  const Vector2 base = blade->laserOrigin->transform().position();
  // The wall is 2 units high, so its centre goes 7 above the base to put its lower face at 7 - 1 =
  // 6.
  wall->transform().SetPosition(base + Vector2{0, 6 + 1});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({40, 2});
  // A kinematic body ignores gravity and contact forces, so the base stays where the wall was
  // measured from.
  blade->weaponBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Frames(2);
  EXPECT_NEAR(blade->CurrentSize().y, 6.0f, 0.3f);
  EXPECT_TRUE(blade->struggleParticles->isEmitting()) << "sparks where it meets the wall";
}

TEST_F(BladesTest, ATapChargesForAFifthOfASecondInPhysicsStepsThenThrusts) {
  // The second pass runs at a tenth of normal speed with steps a tenth as long. 0.2 s of game time
  // then takes about 120 frames instead of 12, which is why the wait below allows 200.
  for (float step : {1.0f / 60.0f, 1.0f / 600.0f}) {
    SCOPED_TRACE(step);
    scene.Clear();
    engine::Time::SetFixedDeltaTime(step);
    engine::Time::SetTimeScale(step * 60.0f);
    auto* blade = Blade();
    blade->TurnOn();
    Frames(1);
    blade->Use(true);
    // The press itself adds the first step of charge, before another frame runs.
    EXPECT_NEAR(blade->_charge, step * blade->chargeRatePerSec, 1e-4f) << "one physics step of charge";
    // Released at once, so the rest of the charge has to run on without the button.
    blade->Use(false);
    int frames = 0;
    while (blade->thrusts() == 0 && frames < 200) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(blade->thrusts(), 1);
    EXPECT_NEAR(frames / 60.0f * engine::Time::timeScale(), 0.2f, 0.05f) << "0.2 s of game time";
    blade->Use(true);
    EXPECT_FALSE(blade->_charging) << "no new charge during the thrust";
  }
  // The time settings are static and outlive the scene, so they are put back by hand.
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(BladesTest, AFieldHitsTwoFightersInOneStepThenRestsEvenInSlowMotion) {
  SpiderController* a = Fighter({0, 0});
  SpiderController* b = Fighter({20, 0});
  Seconds(1.0f);
  auto* blade = Blade(50, 10, {200, 40}, 10);
  Frames(1);
  blade->CanPickUp = false;  // a blade put there by hand, not one to take
  blade->weaponBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // Lying through both main bodies, its base beyond the second.
  const Vector2 pa = a->health->transform().position(), pb = b->health->transform().position();
  // Points from the second fighter to the first. The base lies 12 units behind the second, and
  // with the fighters placed 20 apart the first is about 32 units along a blade of 50.
  const Vector2 along = (pa - pb).normalized();
  // An unrotated blade points up, so the angle is measured from the up axis.
  blade->weaponBody->SetRotation(Vector2::SignedAngle(Vector2::up(), along));
  blade->weaponBody->SetPosition(pb - along * 12.0f);
  blade->weaponBody->SetVelocity({0, 0.01f});  // moving, as a swung blade is: sleeping bodies wake
  Frames(1);
  blade->TurnOn();
  ForceField* field = blade->particleField->forceField.get();
  int steps = 0;
  // Stops after the first step in which either fighter loses health. Both being below 100 after it
  // therefore proves that one step hit both.
  while (a->health->CurrentHealth() == 100 && b->health->CurrentHealth() == 100 && steps < 30) {
    Frames(1);
    ++steps;
  }
  EXPECT_LT(a->health->CurrentHealth(), 100.0f);
  EXPECT_LT(b->health->CurrentHealth(), 100.0f) << "both in the same step";
  const int hits = field->strikes();
  Frames(5);  // under 0.1 s
  EXPECT_EQ(field->strikes(), hits) << "resting";
  // Slow motion: ten physics steps per frame must not give ten hits per frame.
  engine::Time::SetFixedDeltaTime(1.0f / 600.0f);
  engine::Time::SetTimeScale(0.1f);
  const float start = engine::Time::time();
  const int before = field->strikes();
  Frames(120);  // 0.2 s of game time
  const float gameSeconds = engine::Time::time() - start;
  // One strike per 0.1 s of game time, plus one for a strike due as the count starts: about 0.2 /
  // 0.1 + 1 = 3 here. It is an upper bound only.
  EXPECT_LE(field->strikes() - before, static_cast<int>(gameSeconds / 0.1f) + 1);
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(BladesTest, TheHolderIsNeverCutAndPickingTheBladeUpAgainKeepsItSo) {
  SpiderController* holder = Fighter({0, 0});
  Seconds(1.0f);
  auto* blade = Blade(20, 10, holder->GetPosition() + Vector2{0, 6});
  auto* fieldCollider = blade->particleField->GetComponent<engine::Collider2D>();
  // Inactive children are fetched too but then skipped, as only live colliders can be cut. It
  // stops at the first collider still able to touch the field and reports it by name.
  auto ignoresHolder = [&] {
    for (auto* c : holder->health->GetComponentsInChildren<engine::Collider2D>(true))
      if (c->isActiveAndEnabled() && !engine::Physics2D::GetIgnoreCollision(*fieldCollider, *c)) {
        ADD_FAILURE() << c->gameObject().name;
        return false;
      }
    return true;
  };
  holder->weaponManager->EquipWeapon(blade);
  EXPECT_TRUE(blade->IsOn());
  EXPECT_TRUE(ignoresHolder());
  EXPECT_EQ(blade->particleField->forceField->owner.get(), holder);
  holder->weaponManager->UnEquipWeapon();
  EXPECT_FALSE(blade->IsOn()) << "dropped: dark at once";
  // Taking the blade up a second time must leave the same pairs ignored, even though the holder
  // has not changed since the drop.
  holder->weaponManager->EquipWeapon(blade);
  EXPECT_TRUE(ignoresHolder()) << "the same holder again";
  const float health = holder->health->CurrentHealth();
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(holder->health->CurrentHealth(), health);
}

TEST_F(BladesTest, AThrownBladeStaysLitForThreeSecondsAndSparesItsThrower) {
  SpiderController* thrower = Fighter({0, 0});
  Seconds(1.0f);
  auto* blade = Blade(20, 10, thrower->GetPosition() + Vector2{0, 6});
  thrower->weaponManager->EquipWeapon(blade);
  thrower->weaponManager->ThrowWeapon();
  EXPECT_TRUE(blade->IsOn());
  EXPECT_EQ(blade->particleField->forceField->owner.get(), thrower) << "it cuts as its thrower's blade";
  // The two waits bracket the limit: still lit at 2.9 s, dark at 3.1 s. A plain drop, by contrast,
  // puts the blade out at once.
  Seconds(2.9f);
  EXPECT_TRUE(blade->IsOn());
  Seconds(0.2f);
  EXPECT_FALSE(blade->IsOn());
}

TEST_F(BladesTest, TheDoubleBladeWhirlsItsHoldersAimOnlyWhileHeld) {
  SpiderController* holder = Fighter({0, 0});
  Seconds(1.0f);
  auto* blade = Blade<ParticleBlade2Direction>(16, 10, holder->GetPosition() + Vector2{0, 6});
  holder->weaponManager->EquipWeapon(blade);
  EXPECT_EQ(blade->bladeType, BladeType::TwoD);
  Frames(2);
  WeaponManager& hand = *holder->weaponManager;
  Vector2 before = hand.TargetDirection;
  blade->Use(true);
  Frames(1);
  const float turned = Vector2::SignedAngle(before, hand.TargetDirection);
  // Either direction is accepted for the first whirl; only the size of one frame's turn is
  // bounded.
  EXPECT_GE(std::fabs(turned), 24.0f);
  EXPECT_LE(std::fabs(turned), 31.0f);
  blade->Use(false);
  blade->Use(true);  // a new press reverses the whirl
  // Read again after the second press, so that only the turn made after it is measured.
  before = hand.TargetDirection;
  Frames(1);
  // The product is negative only when the two turns have opposite signs.
  EXPECT_LT(Vector2::SignedAngle(before, hand.TargetDirection) * turned, 0.0f);
  hand.ThrowWeapon();
  EXPECT_FALSE(blade->IsUsing) << "a thrown blade stops whirling";
  before = hand.TargetDirection;
  Frames(3);
  // At 24 degrees or more a frame, three frames of whirling would turn the aim by at least 72, far
  // outside this tolerance.
  EXPECT_NEAR(Vector2::SignedAngle(before, hand.TargetDirection), 0.0f, 5.0f);
}

TEST_F(BladesTest, TheBladeTakesItsHoldersSkinColour) {
  SpiderController* holder = Fighter({0, 0});
  Seconds(0.5f);
  // The game data is loaded before the skin is chosen, and the skin is set before the blade is
  // equipped, since equipping is the step expected to pass the colour on.
  GameData::LoadData();
  holder->SetSkin(2);
  // An ASSERT, because reading through an empty optional below would be undefined.
  ASSERT_TRUE(holder->skinData.has_value());
  auto* blade = Blade(20, 10, holder->GetPosition() + Vector2{0, 6});
  holder->weaponManager->EquipWeapon(blade);
  const engine::Color want = holder->skinData->spiderMainColor;
  const engine::Color got = blade->particleField->core->color;
  EXPECT_NEAR(got.r, want.r, 1e-4f);
  EXPECT_NEAR(got.g, want.g, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
}

}  // namespace
}  // namespace game::testing
