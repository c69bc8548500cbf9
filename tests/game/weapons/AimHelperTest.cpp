/*
 * Tests the helper that aims a computer-controlled fighter's weapon: its skill by level, its
 * choice of target, the decay of its error and its behaviour while frozen. Fighters are spawned on
 * a floor and given time to settle, then a rifle is equipped and the weapon manager's direction is
 * compared with the line from gun to enemy. That direction is the shared value which the helper
 * writes and the tests read or overwrite.
 */
#include <gtest/gtest.h>

#include "game/ai/AimHelper.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/screens/ChooseWeaponPregameUI.h"
#include "game/weapons/RifleGun.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

TEST_F(WeaponTest, AimSkillFollowsTheLevel) {
  AimHelper aim;
  struct Case {
    float level, skill;
  };
  // Skill is 20 + 0.8 * level, with the level held between 0 and 100: level 1 gives 20.8, 250
  // counts as 100 and -5 as 0.
  for (Case c : {Case{1, 20.8f}, Case{0, 20}, Case{100, 100}, Case{250, 100}, Case{-5, 20}}) {
    aim.SetAccurate(c.level);
    EXPECT_FLOAT_EQ(aim.AIaccurate, c.skill) << c.level;
  }
}

TEST_F(WeaponTest, AStandingShooterAimsAtTheNearestEnemyAndItsErrorOnlyDecays) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn({0, 0});
  SpiderController* far = Spawn({120, 0});
  SpiderController* near = Spawn({-60, 0});
  // The farther enemy is listed first, so simply taking the first entry would aim the wrong way.
  s->RegisterEnemies({far, near});
  Seconds(1.0f);
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 10, 5), s->GetPosition() + Vector2{0, 6});
  s->weaponManager->EquipWeapon(gun);
  auto* aim = s->GetComponent<AimHelper>();
  ASSERT_NE(aim, nullptr);
  Seconds(0.5f);
  Vector2 want = (near->GetAimPosition() - gun->GetPosition()).normalized();
  // For unit vectors a dot product above 0.99 means the aim is within about 8 degrees.
  EXPECT_GT(Vector2::Dot(s->weaponManager->TargetDirection, want), 0.99f);
  aim->mainRigid = nullptr;  // no speed: no new error
  aim->angleError = 10.0f;
  scene.FixedStep();
  // One physics step takes the error from 10 to 9. With the body detached nothing is added, so
  // only the decay is measured.
  EXPECT_NEAR(aim->angleError, 9.0f, 1e-4f);
  aim->DisableAim();
  EXPECT_FALSE(aim->aiming);
  // Disabling is temporary: aiming comes back by itself within 0.6 s.
  Seconds(0.6f);
  EXPECT_TRUE(aim->aiming);
}

TEST_F(WeaponTest, AFrozenShooterAimsOnlyWhileTheWeaponChoiceShows) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn({0, 0});
  SpiderController* enemy = Spawn({-60, 0});
  s->RegisterEnemies({enemy});
  Seconds(1.0f);
  auto* gun = MakeGun<RifleGun>(GunContent("RifleGun", 5, 10, 5), s->GetPosition() + Vector2{0, 6});
  s->weaponManager->EquipWeapon(gun);
  auto* choice = scene.CreateGameObject("ChooseWeaponPregameUI")->AddComponent<ChooseWeaponPregameUI>();
  s->Freeze(false);
  // Straight down, well away from the enemy on the left, so an untouched direction and a corrected
  // one cannot be confused.
  const Vector2 away{0, -1};
  Vector2 want = (enemy->GetAimPosition() - gun->GetPosition()).normalized();

  s->weaponManager->TargetDirection = away;
  Seconds(0.2f);
  EXPECT_EQ(s->weaponManager->TargetDirection, away) << "frozen with the choice hidden";

  // Showing the choice is the only change between the two halves, so it alone must account for the
  // aim moving.
  choice->SShow();
  Seconds(0.2f);
  EXPECT_GT(Vector2::Dot(s->weaponManager->TargetDirection, want), 0.99f) << "frozen with the choice shown";
}

}  // namespace
}  // namespace game::testing
