/*
 * Plays training mode through its screens: started from the menu, played without scoring or an
 * ending, and left through the settings. The controller brings the player back two seconds after a
 * loss, and the shared registers, game controller and UI show what training changes. The tests
 * check that leaving clears all of this away, so that a normal level can follow in the same scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../scenes/MatchSceneFixture.h"
#include "engine/core/TemplateRegistry.h"
#include "game/arena/Map.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/AutoSpawnWeapon.h"
#include "game/match/EnemySpawnController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/TrainingModeController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/InGameUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/RevivalUI_Rewarded.h"
#include "game/screens/SettingUI.h"
#include "game/templates/SpawnerTemplates.h"

namespace game::testing {
namespace {

// The gameplay scene with training started from the menu's button.
struct TrainingScene : MatchScene {
  // The base class has already built the scene when this body runs, which is early enough because
  // the training map comes later. The check keeps a second test in the same process from
  // registering the templates again.
  TrainingScene() {
    // The training map is built when training starts, with the real spawners and stands.
    if (!engine::TemplateRegistry::Global().Has("Spawner/Enemy")) RegisterSpawnerTemplates();
  }
  TrainingModeController& training() { return *TrainingModeController::gInstance(); }

  bool Start() {
    if (!driver->Tap("MenuUI", "Group/Content/Training")) return false;
    // Playing alone is not enough: the tests use the player straight away, so the wait also asks
    // for that.
    return driver->WaitUntil([this] { return training().IsPlaying() && training().player; }, 3.0f);
  }
  SpiderController* Player() { return training().player.get(); }
  int AliveEnemies() { return EnemySpawnManager::gInstance()->GetAliveEnemyCount(); }
  // The assertions need a function that returns nothing, and a failed one leaves only this
  // function. The caller therefore checks for itself that the menu appears.
  void GoHome() {
    ASSERT_TRUE(driver->Tap("InGameUI", "Group/Setting"));
    driver->Run(0.3f);
    ASSERT_TRUE(driver->Tap("SettingUI", "Group/Content/Home"));
  }
};

TEST(TrainingMode, EndlessPracticeScoresNothingAndNeverEnds) {
  TrainingScene t;
  // A map whose enemy spawner reports deaths (the tutorial's) must score nothing either.
  t.training().trainingMapPrefab = "Map/Tutorial";
  ASSERT_TRUE(t.Start());
  EXPECT_EQ(InGameUI::gInstance()->lblCurrentLevel->text, "Training");
  EXPECT_EQ(EnemySpawnManager::gInstance()->MaxEnemy, TrainingModeController::kMaxEnemy);
  for (EnemySpawnController* s : t.training().trainingMap->gameObject().GetComponentsInChildren<EnemySpawnController>(true))
    EXPECT_FALSE(s->pushEventDie);
  // Lasts far longer than the 16 s of the test, so the enemies cannot end the player's run while
  // they gather.
  t.Player()->SetImmortal(1000.0f);
  const int level = UserData::CurrentLevel();
  int most = 0, kills = 0;
  // The first ten seconds pass without kills so that the enemies can reach their cap. From then on
  // each living enemy is killed once a second in the player's name, which would score in a normal
  // level.
  for (int second = 0; second < 16; ++second) {
    t.driver->Run(1.0f);
    most = std::max(most, t.AliveEnemies());
    // Enough kills by the player to pass a level's target many times over.
    if (second >= 10)
      for (SpiderController* e : EnemySpawnManager::gInstance()->GetAliveEnemyList()) {
        MatchDriver::Kill(e, t.Player());
        ++kills;
      }
  }
  EXPECT_EQ(most, TrainingModeController::kMaxEnemy) << "four at once, never more";
  EXPECT_GE(kills, 4);
  EXPECT_EQ(t.game().currentMatchPoint(), 0.0f);
  // Training does not move the level phases, so the game controller still reports the menu while
  // the player fights.
  EXPECT_EQ(t.game().phase(), MatchPhase::Menu) << "no level ending";
  EXPECT_FALSE(EndgameUI::gInstance()->IsShow);
  EXPECT_EQ(UserData::CurrentLevel(), level);
  EXPECT_GT(t.AliveEnemies(), 0) << "enemies keep coming after the kills";
}

TEST(TrainingMode, ThePlayerComesBackTwoSecondsAfterItIsGoneWhateverTheCause) {
  TrainingScene t;
  ASSERT_TRUE(t.Start());
  enum class Loss { Death, AnotherDeath, BurstWithoutDeath, Removed };
  // The losses follow one another in the same session, so each starts with the fighter the last
  // respawn made. The second death shows that the respawn works again after it has been used once.
  for (Loss loss : {Loss::Death, Loss::AnotherDeath, Loss::BurstWithoutDeath, Loss::Removed}) {
    SCOPED_TRACE(static_cast<int>(loss));
    engine::Ref<SpiderController> before = t.Player();
    ASSERT_TRUE(before);
    const int spawns = t.training().spawnCount();
    if (loss == Loss::BurstWithoutDeath)
      before->health->ExplodeInDirection({});  // what a fighter stuck inside a wall gets
    else if (loss == Loss::Removed)
      engine::Destroy(&before->gameObject());
    else
      MatchDriver::Kill(before.get(), nullptr);
    // 1.8 s and then 2.2 s after the loss, on either side of the two seconds. The spawn counter
    // must rise by exactly one, so a single loss cannot bring two fighters.
    t.driver->Run(1.8f);
    EXPECT_EQ(t.training().spawnCount(), spawns) << "not before 2 s";
    EXPECT_FALSE(RevivalUI_Rewarded::gInstance()->IsShow) << "no revival offer in training";
    t.driver->Run(0.4f);
    EXPECT_EQ(t.training().spawnCount(), spawns + 1);
    ASSERT_TRUE(t.Player());
    EXPECT_NE(t.Player(), before.get());
    EXPECT_FALSE(t.Player()->IsDead());
    // Training and the game controller each hold the player, and both must change to the new
    // fighter.
    EXPECT_EQ(t.game().player.get(), t.Player());
  }
}

TEST(TrainingMode, GoingHomeClearsEverythingAndCancelsAPendingRespawn) {
  TrainingScene t;
  ASSERT_TRUE(t.Start());
  t.driver->Run(6.0f);  // enemies in, stands filled
  ASSERT_GT(t.AliveEnemies(), 0);
  // Leaves a respawn due in 2 s. Going home takes place within that time, and the 2.5 s spent in
  // the menu afterwards run past it.
  MatchDriver::Kill(t.Player(), nullptr);
  t.driver->Run(0.5f);
  t.GoHome();
  ASSERT_TRUE(t.driver->WaitUntil([] { return MenuUI::gInstance()->IsShow; }, 3.0f));
  t.driver->Run(2.5f);  // past the respawn that was due
  EXPECT_FALSE(t.training().IsPlaying());
  EXPECT_FALSE(t.training().trainingMap);
  EXPECT_FALSE(t.game().player) << "the cancelled respawn made no fighter";
  EXPECT_EQ(t.AliveEnemies(), 0);
  int weapons = 0;
  // Counts only entries that still refer to a weapon, so a stale entry is not taken for one left
  // behind.
  for (const auto& w : WeaponSpawnedManager::gInstance()->GetWeaponList()) weapons += w ? 1 : 0;
  EXPECT_EQ(weapons, 0);
  EXPECT_FALSE(InGameUI::gInstance()->IsShow);

  // The next level keeps its own player: nothing left over from training replaces it.
  ASSERT_TRUE(t.StartFight());
  engine::Ref<SpiderController> levelPlayer = t.game().player.get();
  // Longer than the respawn delay, so a respawn left over from training would have replaced the
  // level's player by now.
  t.driver->Run(3.0f);
  EXPECT_EQ(t.game().player.get(), levelPlayer.get());
  // Training raised the shared cap to its own value; the level has to set it back to 2.
  EXPECT_EQ(EnemySpawnManager::gInstance()->MaxEnemy, 2);
}

}  // namespace
}  // namespace game::testing
