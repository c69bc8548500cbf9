/*
 * Plays the first-start tutorial on the gameplay scene and checks what it leaves behind in the
 * menu, the profile and the fighters. TutorialScene builds the scene and reaches through the
 * controller's singleton for the player, its statistics and the weapons. The tests write those
 * statistics or raise the fighter's events, run some frames so that the controller notices, and
 * then read its step and hints. The step that follows an action, and the enemy of the Kill step,
 * therefore appear after frames have run, not at the call itself.
 */
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Label.h"
#include "game/ai/SpiderAI.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/TutorialController.h"
#include "game/screens/InGameUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/TutorialCompleteUI.h"
#include "game/weapons/Weapon.h"

namespace game::testing {
namespace {

using Step = TutorialController::Step;

// These values ask for the tutorial but do not decide alone: with the stored flag set, the same
// values lead to the menu.
const engine::Json kFirstStart = {{"tutorial", true}};

// The gameplay scene of a first start: the tutorial runs.
struct TutorialScene : MatchScene {
  TutorialScene() : MatchScene(1, kFirstStart) {}
  // Needs a running tutorial, since the instance is dereferenced unchecked. Tests that expect none
  // ask gInstance() instead.
  TutorialController& tutorial() { return *TutorialController::gInstance(); }
  // Read from the controller at each call, so after a comeback it gives the new fighter. Hold an
  // engine::Ref to keep hold of the old one.
  SpiderController* Player() { return tutorial().player.get(); }
  GameplayStat& Stat() { return *Player()->stat; }
  Weapon* TutorialWeapon() {
    // Entries turn empty when their weapon is destroyed, so the first live one is returned, or
    // null when none is left.
    for (const auto& w : tutorial().weapons)
      if (w) return w.get();
    return nullptr;
  }
  // Walks the steps up to `step` through what each step measures.
  void AdvanceTo(Step step) {
    // The step is read again on each pass, so the walk can begin at a step already reached. It
    // goes forward only: asked for an earlier step, it runs on to Kill and returns there through
    // the default case.
    while (tutorial().CurrentStep() != step) {
      switch (tutorial().CurrentStep()) {
        case Step::Move:
          Stat().moveUnit = TutorialController::kMoveDistance + 1.0f;
          break;
        case Step::JumpAndWeb:
          Player()->onJump.Invoke();
          Player()->onWebMaker.Invoke();
          break;
        case Step::Pickup:
          // The weapons stay inactive until the pick-up step shows them. If none is ready yet,
          // this pass does nothing and the next one tries again two frames later.
          if (Weapon* w = TutorialWeapon(); w && w->gameObject().activeInHierarchy())
            Player()->weaponManager->EquipWeapon(w);
          break;
        case Step::Attack:
          // One more than the constant, because a count equal to kShotsToAttack leaves the step
          // open.
          Stat().shoot = TutorialController::kShotsToAttack + 1;
          break;
        case Step::Throw:
          // Sets the count alone; the weapon stays in the hand. A test that needs it on the ground
          // has to unequip it.
          Stat().throwWeapon = 1;
          break;
        default:
          return;
      }
      Frames(2);
    }
  }
};

TEST(Tutorial, AFirstStartRunsItAndALaterStartGoesToTheMenu) {
  {
    // The block ends this scene before the second one is built, so the singletons read below
    // belong to the later start.
    TutorialScene t;
    ASSERT_TRUE(TutorialController::gInstance());
    EXPECT_TRUE(t.tutorial().start);
    EXPECT_FALSE(MenuUI::gInstance()->IsShow);
    EXPECT_EQ(InGameUI::gInstance()->lblCurrentLevel->text, "Tutorial");
    ASSERT_TRUE(t.Player());
    EXPECT_FLOAT_EQ(t.Player()->health->MaxHealth(), TutorialController::kPlayerBaseHealth);
    EXPECT_TRUE(t.tutorial().tutMove->activeSelf());
    ASSERT_TRUE(t.TutorialWeapon());
    EXPECT_FALSE(t.TutorialWeapon()->gameObject().activeSelf()) << "weapons wait for the pick-up step";
  }
  FreshProfile again(1);
  // Set after the fresh profile is in place and before the scene is built, which is when the
  // choice between tutorial and menu has to find it.
  TutorialController::SetPlayTutorial(true);
  engine::Scene scene{"Menu"};
  BuildGameplayScene(scene, kFirstStart);
  for (int i = 0; i < 3; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  EXPECT_FALSE(TutorialController::gInstance());
  EXPECT_TRUE(MenuUI::gInstance()->IsShow);
}

TEST(Tutorial, WithoutItsArenaAFirstStartGoesOnToTheMenuAndTriesAgainNextTime) {
  // The tutorial arena's content fails to build.
  struct BrokenArena {
    // Members are initialised in the order they are declared, so the content is registered before
    // the next line dereferences the template it looks up.
    bool loaded = EnsureGameContent();
    // A copy, not a pointer into the registry: the constructor replaces the entry, and the
    // destructor needs the old builder and values.
    engine::TemplateRegistry::Entry saved = *engine::TemplateRegistry::Global().Find("Map/Tutorial");
    BrokenArena() {
      engine::TemplateRegistry::Global().Register(
          "Map/Tutorial", [](engine::Scene&, const engine::Json&) -> engine::GameObject* { return nullptr; });
    }
    ~BrokenArena() { engine::TemplateRegistry::Global().Register("Map/Tutorial", saved.builder, saved.values); }
  } broken;
  // Declared after `broken`, so the scene is destroyed first and the real arena is registered
  // again last, ready for later tests.
  TutorialScene t;
  t.Frames(2);
  EXPECT_FALSE(TutorialController::gInstance());
  EXPECT_FALSE(t.game().player) << "no fighter falling through an empty arena";
  EXPECT_TRUE(MenuUI::gInstance()->IsShow);
  EXPECT_FALSE(TutorialController::IsPlayTutorial()) << "a later start still runs it";
}

TEST(Tutorial, StepsCompleteInOrderOnTheirOwnActionsOnly) {
  TutorialScene t;
  TutorialController& tut = t.tutorial();
  // A jump and a web while the move hint shows count for nothing.
  t.Player()->onJump.Invoke();
  t.Player()->onWebMaker.Invoke();
  t.Stat().shoot = 5;
  t.Frames(2);
  EXPECT_EQ(tut.CurrentStep(), Step::Move);
  EXPECT_FALSE(tut.jump);
  // Left at 5, the count would already be past the Attack limit, and that step could complete
  // within the frames that follow the pick-up.
  t.Stat().shoot = 0;
  t.Stat().moveUnit = TutorialController::kMoveDistance + 1.0f;
  t.Frames(2);
  ASSERT_EQ(tut.CurrentStep(), Step::JumpAndWeb);
  EXPECT_FALSE(tut.tutMove->activeSelf());
  EXPECT_TRUE(tut.tutJump->activeSelf());
  t.Player()->onJump.Invoke();
  t.Frames(2);
  EXPECT_EQ(tut.CurrentStep(), Step::JumpAndWeb) << "the web is still missing";
  t.Player()->onWebMaker.Invoke();
  t.Frames(2);
  ASSERT_EQ(tut.CurrentStep(), Step::Pickup);
  EXPECT_TRUE(tut.tutPickup->activeSelf());
  EXPECT_TRUE(t.TutorialWeapon()->gameObject().activeSelf());
  t.AdvanceTo(Step::Attack);
  t.Stat().shoot = TutorialController::kShotsToAttack;  // one shot
  t.Frames(2);
  EXPECT_EQ(tut.CurrentStep(), Step::Attack);
  t.AdvanceTo(Step::Kill);
  t.Frames(2);
  ASSERT_TRUE(tut.enemy);
  SpiderController* enemy = tut.enemy.get();
  EXPECT_TRUE(tut.tutKill->activeSelf());
  EXPECT_FLOAT_EQ(enemy->health->MaxHealth(), TutorialController::kEnemyBaseHealth);
  t.driver->Run(3.0f);
  ASSERT_TRUE(enemy->ai);
  EXPECT_FALSE(enemy->ai->canFight) << "the tutorial enemy never fights back";
  // Nor does it take the weapon the player threw at its feet.
  t.Player()->weaponManager->UnEquipWeapon();
  ASSERT_TRUE(t.TutorialWeapon());
  ASSERT_FALSE(t.TutorialWeapon()->equipped);
  t.TutorialWeapon()->transform().SetPosition(enemy->GetPosition());
  t.driver->Run(1.0f);
  EXPECT_FALSE(enemy->weaponManager->equippedWeapon);
  EXPECT_FLOAT_EQ(t.Player()->health->CurrentHealth(), t.Player()->health->MaxHealth());
}

TEST(Tutorial, TheKillStoresCompletionPaysOnceAndLeadsToTheMenu) {
  TutorialScene t;
  t.AdvanceTo(Step::Kill);
  t.Frames(2);
  ASSERT_TRUE(t.tutorial().enemy);
  // Taken before the kill, so both later checks measure the reward alone, whatever the profile
  // started with.
  const int64_t coins = UserData::Coin();
  MatchDriver::Kill(t.tutorial().enemy.get(), t.Player());
  t.Frames(2);
  EXPECT_TRUE(TutorialController::IsPlayTutorial());
  EXPECT_EQ(t.game().currentMatchPoint(), 0.0f) << "its death gives no match points";
  ASSERT_TRUE(TutorialCompleteUI::gInstance()->IsShow);
  EXPECT_FALSE(InGameUI::gInstance()->IsShow);
  EXPECT_EQ(UserData::Coin(), coins + TutorialCompleteUI::kRewardCoins);
  // A fighter that falls behind the closing screen (a grenade thrown before the kill) stays
  // fallen: no new fighter with live controls under the screen.
  engine::Ref<SpiderController> finisher = t.Player();
  MatchDriver::Kill(finisher.get(), nullptr);
  // Longer than the 2 s after which a fallen player normally comes back, so finding no live
  // fighter here means that the comeback was held off.
  t.driver->Run(2.5f);
  // Passes both when the fighter is gone and when its dead body is still the player.
  EXPECT_FALSE(t.Player() && !t.Player()->IsDead()) << "no fighter came back";
  EXPECT_FALSE(InputController::instance()->canControl());
  t.driver->Run(0.6f);
  ASSERT_TRUE(t.driver->Tap("TutorialCompleteUI", "Group/Content/Menu"));
  t.driver->Tap("TutorialCompleteUI", "Group/Content/Menu");  // a second tap while it closes
  ASSERT_TRUE(t.driver->WaitUntil([] { return MenuUI::gInstance()->IsShow; }, 3.0f));
  t.driver->Run(0.5f);
  EXPECT_FALSE(TutorialController::gInstance());
  EXPECT_FALSE(t.game().player) << "the tutorial's fighter went with it";
  EXPECT_EQ(UserData::Coin(), coins + TutorialCompleteUI::kRewardCoins) << "paid exactly once";
}

TEST(Tutorial, AFallenPlayerComesBackAtTheStepReachedWithFreshStatistics) {
  TutorialScene t;
  t.AdvanceTo(Step::Attack);
  enum class Loss { Death, BurstWithoutDeath };
  // Both losses must lead to the same comeback, although the burst does not go through a death.
  // The second round starts from the fighter that the first one brought back.
  for (Loss loss : {Loss::Death, Loss::BurstWithoutDeath}) {
    SCOPED_TRACE(static_cast<int>(loss));
    // Not enough to complete Attack, but not zero, so the zero read after the comeback shows that
    // the statistics are new.
    t.Stat().shoot = 1;
    engine::Ref<SpiderController> before = t.Player();
    if (loss == Loss::Death)
      MatchDriver::Kill(before.get(), nullptr);
    else
      before->health->ExplodeInDirection({});
    // 1.8 s ends just short of the 2 s wait, and the further 0.4 s passes it at 2.2 s.
    t.driver->Run(1.8f);
    EXPECT_EQ(t.Player(), before.get()) << "not before 2 s";
    t.driver->Run(0.4f);
    ASSERT_TRUE(t.Player());
    EXPECT_NE(t.Player(), before.get());
    EXPECT_EQ(t.tutorial().CurrentStep(), Step::Attack);
    EXPECT_EQ(t.Stat().shoot, 0);
    EXPECT_FLOAT_EQ(t.Player()->health->MaxHealth(), TutorialController::kPlayerBaseHealth);
  }
}

TEST(Tutorial, LostWeaponsComeBackFullAndAVanishedEnemyIsReplaced) {
  TutorialScene t;
  t.AdvanceTo(Step::Attack);
  // The held weapon runs dry and dissolves: nothing is left to fire the two shots with.
  Weapon* held = t.Player()->weaponManager->equippedWeapon.get();
  ASSERT_TRUE(held);
  held->Disintegrate(false);
  t.driver->Run(2.5f);
  EXPECT_GE(t.tutorial().weaponRestocks(), 1);
  Weapon* fresh = t.TutorialWeapon();
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, held);
  EXPECT_TRUE(fresh->gameObject().activeInHierarchy());
  EXPECT_TRUE(fresh->CanPickUp);
  EXPECT_FLOAT_EQ(fresh->CurrentAmmo(), static_cast<float>(fresh->MAXAmmo()));
  // The base for the next three checks: none added while a weapon lies there, one after the
  // unarmed wait, and a second when the weapon leaves the arena.
  const int restocks = t.tutorial().weaponRestocks();
  t.driver->Run(1.0f);
  EXPECT_EQ(t.tutorial().weaponRestocks(), restocks) << "one lying there is enough";
  // However near one lies, a while unarmed brings the weapons back to their places (one may lie
  // where the player does not get to it).
  t.driver->Run(TutorialController::kUnarmedRestockSeconds);
  EXPECT_EQ(t.tutorial().weaponRestocks(), restocks + 1);
  // One that left the arena comes back at once.
  t.TutorialWeapon()->transform().SetPosition({0.0f, 1000.0f});
  t.Frames(2);
  EXPECT_EQ(t.tutorial().weaponRestocks(), restocks + 2);

  // The player holds nothing here. Attack and Throw still pass, because AdvanceTo writes their
  // counts directly.
  t.AdvanceTo(Step::Kill);
  t.Frames(2);
  ASSERT_TRUE(t.tutorial().enemy);
  engine::Ref<SpiderController> first = t.tutorial().enemy.get();
  first->health->ExplodeInDirection({});  // stuck inside a wall: no death event
  t.Frames(3);
  ASSERT_TRUE(t.tutorial().enemy);
  EXPECT_NE(t.tutorial().enemy.get(), first.get());
  // The first enemy and its one replacement. Killing the replacement must still complete the step.
  EXPECT_EQ(t.tutorial().enemiesMade(), 2);
  MatchDriver::Kill(t.tutorial().enemy.get(), t.Player());
  t.Frames(2);
  EXPECT_TRUE(t.tutorial().kill);
}

}  // namespace
}  // namespace game::testing
