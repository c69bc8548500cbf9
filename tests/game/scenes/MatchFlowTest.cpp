/*
 * Plays levels in the real gameplay scene without a window and checks the rules of a match: phase
 * timing, points, revival, winning and losing, fighter setup, outfits, arena choice and freezing.
 * Every test builds a MatchScene, which first resets the clock, random seed, input, services and
 * profile, so no test leans on another. Tests about a running fight call StartFight, add opponents
 * with Enemy and end them through MatchDriver::Kill, while the driver's WaitFor, WaitUntil and Run
 * let frames pass. Results are read from the game's singletons, the driver's list of phases, the
 * analytics names and MatchProgressFeed.
 */
#include <algorithm>
#include <set>

#include "MatchSceneFixture.h"
#include "engine/render/TargetGroup.h"
#include "engine/services/Services.h"
#include "game/ai/AimHelper.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/CameraController.h"
#include "game/arena/FollowTransform.h"
#include "game/arena/Map.h"
#include "game/common/ScreenCover.h"
#include "engine/render/SpriteResolver.h"
#include "game/fighter/SpiderEquipmentRenderer.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderSkinCustomizePSB.h"
#include "game/match/EnemySpawnManager.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/RevivalUI_Rewarded.h"

namespace game::testing {
namespace {

using engine::Time;

// Looks for an exact event name among the recent ones. The services are reset for each MatchScene,
// so a hit comes from the current test.
bool Logged(const std::string& name) {
  auto names = engine::Services::Get().analytics().RecentNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Counts the reports of one type from one manager. The feed is cleared with each fresh profile, so
// the number covers the current test alone.
int Count(const std::string& manager, const std::string& type) {
  const auto& r = MatchProgressFeed::reports();
  return static_cast<int>(std::count_if(
      r.begin(), r.end(), [&](const ProgressReport& p) { return p.manager == manager && p.type == type; }));
}

// StartFight has already gone through every phase when the checks begin; they read the times the
// driver noted on the way. A tolerance of 0.05 s is three frames. The gap between ChooseWeapon and
// Countdown is left out because it depends on when StartFight taps the button.
TEST(MatchFlow, ALevelRunsFromThePlayButtonToTheFightWithItsTimedSteps) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  std::vector<MatchPhase> seen;
  for (const auto& s : m.driver->phases()) seen.push_back(s.phase);
  EXPECT_EQ(seen,
            (std::vector<MatchPhase>{MatchPhase::Overview, MatchPhase::PlayerDropped,
                                     MatchPhase::ChooseWeapon, MatchPhase::Countdown, MatchPhase::Fight}));
  const auto& p = m.driver->phases();
  EXPECT_NEAR(p[1].gameTime - p[0].gameTime, 3.0f, 0.05f) << "the overview lasts 3 s";
  EXPECT_NEAR(p[2].gameTime - p[1].gameTime, 1.0f, 0.05f) << "the frozen player waits 1 s";
  EXPECT_NEAR(p[4].gameTime - p[3].gameTime, 2.0f, 0.05f) << "0.5 s, then 3, 2, 1 half a second each";
  EXPECT_TRUE(Logged("play_000"));
  ASSERT_TRUE(m.game().player);
  EXPECT_FALSE(m.game().player->IsFreeze());
  ASSERT_TRUE(m.game().currentPlayingMap);
  EXPECT_FALSE(MenuUI::gInstance()->IsShow);
  EXPECT_FALSE(ScreenCover::Covered()) << "the HUD does not hide the fight's markers";
}

// Kills by the player are worth 100, any other death 60; the level ends with the death of the
// last enemy once the target (150 at level 1) is reached, and nothing counts after that.
TEST(MatchFlow, PointsByKillerAndTheEndCheckWaitForTheLastEnemy) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  SpiderController* player = g.player.get();
  // All four enemies stand before the first kill. With only two of them, the second death would
  // bring 160 points and no living enemy, and the level would end there.
  SpiderController* a = m.Enemy(60);
  SpiderController* b = m.Enemy(-60);
  SpiderController* c = m.Enemy(90);
  SpiderController* d = m.Enemy(-90);
  m.Frames(2);

  MatchDriver::Kill(a, player);
  EXPECT_FLOAT_EQ(g.currentMatchPoint(), 100);
  // A null killer stands for a death nobody caused, which is worth 60 like a kill by another
  // enemy.
  MatchDriver::Kill(b, nullptr);
  EXPECT_FLOAT_EQ(g.currentMatchPoint(), 160);
  EXPECT_TRUE(g.IsEnoughPoints());
  EXPECT_FALSE(g.isEndGame()) << "two enemies still live";
  MatchDriver::Kill(c, d);
  EXPECT_FLOAT_EQ(g.currentMatchPoint(), 220) << "killed by another enemy: 60";
  EXPECT_FALSE(g.isEndGame());
  MatchDriver::Kill(d, player);
  EXPECT_FLOAT_EQ(g.currentMatchPoint(), 320);
  EXPECT_TRUE(g.isEndGame());
  EXPECT_EQ(g.phase(), MatchPhase::Ending);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);

  // This enemy is spawned and killed with the phase already Ending, so the total must stay at 320
  // and not rise to 420.
  MatchDriver::Kill(m.Enemy(40), player);
  EXPECT_FLOAT_EQ(g.currentMatchPoint(), 320) << "no points once the level is ending";
}

// The first kill brings 100 points, which is short of 150, so the level goes on although no enemy
// is left. The second brings 160 and wins it. The statistics are set before that kill because the
// reports are made from them when the level ends.
TEST(MatchFlow, AWinRaisesTheStoredLevelByOneAndReportsTheStatisticsInOrder) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  SpiderController* player = g.player.get();
  player->stat->headshot = 2;
  player->stat->damage = 12.9f;
  player->stat->killWithSaber = 1.7f;
  MatchDriver::Kill(m.Enemy(60), player);
  MatchDriver::Kill(m.Enemy(-60), nullptr);
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  // Compares the last two phases by real time. At a time scale of 0.1 the same 2 s are only about
  // 0.2 s of game time.
  EXPECT_NEAR(m.driver->phases().back().realTime - m.driver->phases()[m.driver->phases().size() - 2].realTime,
              2.0f, 0.05f)
      << "the end waits 2 s of real time in slow motion";
  EXPECT_EQ(UserData::CurrentLevel(), 2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(EndgameUI::gInstance()->IsShow);
  EXPECT_TRUE(ScreenCover::Covered()) << "markers hide under the end screen";

  // Shortens each report to the first letter of its manager and its type, so a battlepass Kill
  // reads "b:Kill". The whole list is compared, so an added, missing or moved report fails the
  // test.
  std::vector<std::string> order;
  for (const ProgressReport& r : MatchProgressFeed::reports())
    order.push_back(r.manager[0] + std::string(":") + r.type);
  std::vector<std::string> expected = {"m:Headshot",
                                       "m:Kill",
                                       "m:Move",
                                       "m:Shooting",
                                       "m:DealDamage",
                                       "m:PickupWeapon",
                                       "m:WebMaker",
                                       "b:Headshot",
                                       "b:Kill",
                                       "b:Shoot",
                                       "b:DealDamage",
                                       "b:PickUpWeapon",
                                       "b:KillWithRocket",
                                       "b:KillWithSaber",
                                       "b:KillWithSniper",
                                       "b:KillWithElectricGun",
                                       "b:KillWithLaserCanon",
                                       "b:KillWithWaterSpray",
                                       "b:KillWhileAir",
                                       "b:PickUpItem",
                                       "b:CompleteLevel",
                                       "m:Victory",
                                       "b:WinLevel",
                                       "b:CompleteLevelWith50Heal",
                                       "m:EarnCoin"};
  EXPECT_EQ(order, expected);
  const auto& r = MatchProgressFeed::reports();
  // The indices below follow the expected list above: 0 is m:Headshot, 1 m:Kill, 4 m:DealDamage,
  // 13 b:KillWithSaber and 21 m:Victory. They must move along with any change to that list.
  EXPECT_EQ(r[0].value, 2);
  EXPECT_EQ(r[1].value, 1) << "the player's kill";
  // Compared with the record and not with a fixed 12, so the check holds even if the kills added
  // damage of their own.
  EXPECT_EQ(r[4].value, static_cast<int>(player->stat->damage)) << "damage truncated";
  EXPECT_EQ(r[13].value, 1) << "saber kills truncated";
  EXPECT_TRUE(r[21].set);
}

// One scene goes through a won level, the next level and a lost one, so state left over from the
// first level would show up in the second.
TEST(MatchFlow, ContinueStartsTheNextLevelAndHomeReturnsToTheMenu) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  MatchDriver::Kill(m.Enemy(60), g.player.get());
  MatchDriver::Kill(m.Enemy(-60), nullptr);
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  ASSERT_TRUE(m.driver->WaitUntil([] { return EndgameUI::gInstance()->buttonsShown(); }, 3.0f))
      << "the won level's challenges are counted, then the buttons come 2 s later";
  // A Ref turns false once its object is destroyed, so it can tell that the old arena is gone
  // where a raw pointer could not.
  engine::Ref<Map> oldMap = g.currentPlayingMap.get();
  ASSERT_TRUE(m.driver->Tap("EndgameUI", "Group/Content/Buttons/Continue"));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Overview, 2));
  EXPECT_FALSE(oldMap) << "the old arena is torn down";
  EXPECT_TRUE(g.currentPlayingMap);
  EXPECT_FLOAT_EQ(g.currentMatchPoint(), 0);
  EXPECT_TRUE(EnemySpawnManager::gInstance()->GetAliveEnemyList().empty());

  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::ChooseWeapon, 6));
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("ChooseWeaponPregameUI", "Group/Content/Fight"));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Fight, 5));
  // The enemy is made as an argument, before the kill runs, so it is placed beside a player who is
  // still there.
  MatchDriver::Kill(g.player.get(), m.Enemy(60));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::RevivalOffer, 1));
  ASSERT_TRUE(m.driver->Tap("RevivalUI_Rewarded", "Group/Content/NoThanks"));
  // Both levels use the same end screen. Were its buttons still marked as shown, the wait below
  // would return at once and prove nothing.
  EXPECT_FALSE(EndgameUI::gInstance()->buttonsShown()) << "the buttons left with the first end screen";
  ASSERT_TRUE(m.driver->WaitUntil([] { return EndgameUI::gInstance()->buttonsShown(); }, 5.0f));
  ASSERT_TRUE(m.driver->Tap("EndgameUI", "Group/Content/Buttons/Menu"));
  ASSERT_TRUE(m.driver->WaitUntil([] { return MenuUI::gInstance()->IsShow; }, 2.0f));
  EXPECT_FALSE(g.currentPlayingMap);
  EXPECT_FALSE(g.player);
  EXPECT_EQ(UserData::CurrentLevel(), 2) << "the loss kept the level";
}

// One revival per level: the first death opens the offer (in slow motion, enemies frozen), a
// watched video revives the player with the statistics of before, a second death ends the level.
TEST(MatchFlow, OneRevivalPerLevelKeepsTheStatisticsAndTheSecondDeathLoses) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  engine::Ref<SpiderController> first = g.player.get();
  // One kill gives the record something to carry over, and its 100 points stay below the target,
  // so the level continues.
  MatchDriver::Kill(m.Enemy(70), first.get());
  SpiderController* enemy = m.Enemy(-70);
  m.Frames(2);
  // Holds the record itself, not a copy. The comparison after the revival is between pointers and
  // so proves that the new fighter got the same record.
  GameplayStatPtr before = first->stat;
  ASSERT_EQ(before->kill, 1);

  MatchDriver::Kill(first.get(), enemy);
  EXPECT_EQ(g.phase(), MatchPhase::RevivalOffer);
  EXPECT_TRUE(g.IsShowRevival);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  // A tenth of 1/60 s: the physics step shrinks with the time scale, so a slowed frame still holds
  // one step.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0016666667f);
  EXPECT_TRUE(enemy->IsFreeze());

  m.driver->Run(0.5f);
  ASSERT_TRUE(m.driver->Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo"));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Fight, 7)) << "the video (4 s) and the revival countdown";
  EXPECT_TRUE(Logged("Rewarded_Revival"));
  EXPECT_TRUE(Logged("revival"));
  SpiderController* revived = g.player.get();
  ASSERT_NE(revived, nullptr);
  // Revival makes a new fighter, so pointers to the dead one must not be kept across it.
  EXPECT_NE(revived, first.get());
  EXPECT_EQ(revived->stat, before) << "the same record carries on";
  EXPECT_EQ(revived->stat->kill, 1);
  EXPECT_FALSE(revived->IsFreeze());
  EXPECT_FALSE(enemy->IsFreeze());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  // The same kind of death as before, but the offer is used up, so the phase goes straight to
  // Ending.
  MatchDriver::Kill(revived, enemy);
  EXPECT_EQ(g.phase(), MatchPhase::Ending) << "no second offer";
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  // A lost level still counts as completed, but it must report neither a win nor the health bonus.
  EXPECT_EQ(Count("battlepass", "CompleteLevel"), 1);
  EXPECT_EQ(Count("battlepass", "WinLevel"), 0);
  EXPECT_EQ(Count("battlepass", "CompleteLevelWith50Heal"), 0);
  EXPECT_EQ(MatchProgressFeed::reports()[1].value, 1) << "the kill before the revival is reported";
}

// The offer froze the enemies. Refusing it ends the level as a loss and must still release them,
// and the stored level stays at 1.
TEST(MatchFlow, DecliningTheRevivalLosesAndUnfreezesTheEnemies) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  SpiderController* enemy = m.Enemy(80);
  MatchDriver::Kill(g.player.get(), enemy);
  ASSERT_EQ(g.phase(), MatchPhase::RevivalOffer);
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("RevivalUI_Rewarded", "Group/Content/NoThanks"));
  EXPECT_TRUE(g.isEndGame());
  EXPECT_FALSE(enemy->IsFreeze());
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  EXPECT_EQ(UserData::CurrentLevel(), 1);
}

// The last enemy may die while the offer is up: the level is won then, the offer closes, and
// the late answer changes nothing.
TEST(MatchFlow, AWinDuringTheRevivalOfferClosesItAndStands) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  GameController& g = m.game();
  // These 100 points matter: the killer's death below adds 60, and 160 passes the target of 150
  // while the offer is open.
  MatchDriver::Kill(m.Enemy(70), g.player.get());
  SpiderController* killer = m.Enemy(-70);
  MatchDriver::Kill(g.player.get(), killer);
  ASSERT_EQ(g.phase(), MatchPhase::RevivalOffer);
  MatchDriver::Kill(killer, nullptr);
  EXPECT_EQ(g.phase(), MatchPhase::Ending);
  EXPECT_FALSE(RevivalUI_Rewarded::gInstance()->IsShow);
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::EndScreen, 4));
  // Runs on well past the end screen, so that an answer still pending from the offer would have
  // time to do harm. The level must be raised once, not twice, and completed once.
  m.driver->Run(5.5f);
  EXPECT_EQ(UserData::CurrentLevel(), 2);
  EXPECT_EQ(Count("battlepass", "CompleteLevel"), 1);
  EXPECT_EQ(g.phase(), MatchPhase::EndScreen);
}

TEST(MatchFlow, TheRemoteSettingPicksTheInterstitialRevivalWhichClosesWithoutRevival) {
  MatchScene m;
  // Set after MatchScene is built, because building it resets the services and would drop the
  // value, and before the death that opens the offer.
  engine::Services::Get().remoteConfig().Set("revival_by", "rewarded_interstitial");
  ASSERT_TRUE(m.StartFight());
  MatchDriver::Kill(m.game().player.get(), m.Enemy(80));
  ASSERT_EQ(m.game().phase(), MatchPhase::RevivalOffer);
  // Visibility is read from the Group child, since both screens exist in the scene whichever one
  // is picked.
  EXPECT_TRUE(m.scene.Find("RevivalUI_RewardedInterstitial")->FindChild("Group")->activeSelf());
  EXPECT_FALSE(m.scene.Find("RevivalUI_Rewarded")->FindChild("Group")->activeSelf());
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Ending, 5.5f)) << "5 s of real time, then no revival";
}

// Spawns one fighter of each side at level 10 without starting a fight, so the values checked are
// those set at spawning and not changed by play.
TEST(MatchFlow, FightersAreConfiguredByTheLevel) {
  MatchScene m(10);
  GameController& g = m.game();
  SpiderController* p = g.SpawnPlayer({0, 60});
  SpiderController* e = g.SpawnEnemy({50, 60}, true);
  ASSERT_TRUE(p && e);
  EXPECT_FLOAT_EQ(p->health->baseHeal, 320.0f);
  EXPECT_FLOAT_EQ(e->health->baseHeal, 120.0f);
  EXPECT_FLOAT_EQ(p->health->CurrentHealth(), p->health->MaxHealth());
  EXPECT_FLOAT_EQ(e->health->maxVelocity, 160.0f);
  EXPECT_TRUE(p->IsPlayer && p->canTakeItem);
  EXPECT_FALSE(e->IsPlayer || e->canTakeItem);
  // The player aims with full skill, the enemy with the level's; only the enemy's planner drives.
  EXPECT_FLOAT_EQ(p->GetComponentInChildren<AimHelper>()->AIaccurate, 100.0f);
  EXPECT_FLOAT_EQ(e->GetComponentInChildren<AimHelper>()->AIaccurate, 28.0f);
  ASSERT_TRUE(e->ai);
  EXPECT_TRUE(e->ai->AIAccept);
  EXPECT_FLOAT_EQ(e->ai->aiLevelAmount(), 0.1f);
  EXPECT_FLOAT_EQ(e->ai->gunFightState.attackRangeMultiply, 1.1f);
  EXPECT_TRUE(e->GetComponentInChildren<SpiderMoveHelper>()->canControl);
  EXPECT_FALSE(p->GetComponentInChildren<SpiderMoveHelper>()->canControl);
  EXPECT_FALSE(e->ai->canFight);  // the spawner lets it loose after its spawn sequence
  // Each side must list the other exactly once, although the player was spawned before the enemy
  // existed.
  ASSERT_EQ(e->enemyList.size(), 1u);
  EXPECT_EQ(e->enemyList[0].get(), p);
  ASSERT_EQ(p->enemyList.size(), 1u);
  EXPECT_EQ(p->enemyList[0].get(), e);

  CameraController* camera = CameraController::gInstance();
  EXPECT_EQ(camera->followTransform->transformToFollow.get(), &p->health->gameObject());
  auto* group = camera->_cameraTargetGroup.get();
  int entry = group->FindMember(&e->health->gameObject());
  // Stops the test before targets is read with an index that does not belong to the enemy; a
  // negative one is caught here as well.
  ASSERT_GE(entry, 2);
  EXPECT_FLOAT_EQ(group->targets[entry].radius, 28.0f) << "content/match.json's radiusEnemy";

  // A new player fighter replaces the old one and meets the living enemies.
  engine::Ref<SpiderController> old = p;
  SpiderController* p2 = g.SpawnPlayer({0, 60});
  EXPECT_FALSE(old);
  EXPECT_EQ(p2->enemyList.size(), 1u);
}

// Ids the outfit renderers of a slot show (-1: none), one per renderer.
std::vector<int> ShownOutfit(SpiderController& f, EquipmentProperty::EquipmentType type) {
  // Null entries are skipped, so the length is the number of real renderers for the slot: four for
  // shoes, one for a hat or a coat.
  std::vector<int> ids;
  for (const auto& r : f.equipmentRenderers)
    if (r && r->type == type) ids.push_back(r->equippedId());
  return ids;
}

TEST(MatchFlow, ThePlayerWearsSkinOneAndItsOutfitAndEnemiesARandomSkinAndNoOutfit) {
  using T = EquipmentProperty::EquipmentType;
  MatchScene m(10);
  // The hat is unlocked before it is put on, and all of this comes before the spawn, because the
  // fighter is dressed from the profile when it is made.
  UserData::UnlockEquipment(T::Hat, 2);
  UserData::SetEquippingHatID(2);
  UserData::SetEquippingShoesID(100);  // VIP pieces are everyone's
  GameController& g = m.game();
  SpiderController* p = g.SpawnPlayer({0, 60});
  ASSERT_TRUE(p);
  const std::string playerSkin = GameData::GetSkinData(1)->skinName;
  EXPECT_EQ(p->skinCustomize->currentSkin(), playerSkin);
  for (auto* r : p->GetComponentsInChildren<engine::SpriteResolver>(true))
    EXPECT_EQ(r->GetLabel(), r->GetCategory() + "_" + playerSkin);
  EXPECT_EQ(ShownOutfit(*p, T::Hat), std::vector<int>{2});
  // Parentheses make four entries of 100, one for each shoe renderer; braces would make the two
  // entries 4 and 100.
  EXPECT_EQ(ShownOutfit(*p, T::Shoes), std::vector<int>(4, 100));
  EXPECT_EQ(ShownOutfit(*p, T::Coat), std::vector<int>{-1});
  // Wearing another piece from the menu dresses the live fighter.
  UserData::UnlockEquipment(T::Coat, 1);
  UserData::SetEquippingCoatID(1);
  EXPECT_EQ(ShownOutfit(*p, T::Coat), std::vector<int>{1});

  std::set<std::string> enemySkins;
  // The random seed is fixed by the fresh profile, so the twelve picks are the same on each run.
  // Comparing sets demands that each of the three skins turns up and that no other does. A change
  // in how many random numbers are drawn earlier can alter the picks.
  for (int i = 0; i < 12; ++i) {
    SpiderController* e = g.SpawnEnemy({60.0f + 10.0f * static_cast<float>(i), 60}, false);
    ASSERT_TRUE(e);
    enemySkins.insert(e->skinCustomize->currentSkin());
    for (T t : {T::Hat, T::Coat, T::Gloves, T::Shoes})
      for (int id : ShownOutfit(*e, t)) EXPECT_EQ(id, -1);
  }
  std::set<std::string> allowed;
  for (int id : {2, 3, 4}) allowed.insert(GameData::GetSkinData(id)->skinName);
  EXPECT_EQ(enemySkins, allowed) << "twelve enemies wear each of skins 2 to 4";
}

TEST(MatchFlow, EasyArenasBelowLevelTenAndAllArenasFromTen) {
  // Builds a scene at the given level and notes the id of each arena drawn. The arena is destroyed
  // and a frame passes before the next draw, so arenas do not pile up.
  auto draw = [](int level, int times) {
    MatchScene m(level);
    std::vector<int> ids;
    for (int i = 0; i < times; ++i) {
      m.game().CreateMap();
      ids.push_back(m.game().currentPlayingMap->id);
      engine::Destroy(&m.game().currentPlayingMap->gameObject());
      m.Frames(1);
    }
    return ids;
  };
  for (int id : draw(5, 8)) EXPECT_TRUE(GameData::GetMap(id)->easyMap) << "map " << id;
  // Takes as many draws as the pool has arenas, and at least one of them must not be an easy one.
  std::vector<int> all = draw(12, static_cast<int>(GameData::mapPool().size()));
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](int id) { return !GameData::GetMap(id)->easyMap; }));
}

TEST(MatchFlow, TimedFreezeOfAllEnemiesRestartsWithASecondFreeze) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  SpiderController* e = m.Enemy(80);
  // At 60 frames a second the first freeze would end at frame 300. The second comes at frame 180
  // and moves the end to 480, so the enemy is still frozen at frame 360 and free at 510. A first
  // timer left running would release it too early.
  m.game().FreezeAllEnemy(5.0f);
  EXPECT_TRUE(e->IsFreeze());
  m.Frames(180);
  m.game().FreezeAllEnemy(5.0f);
  m.Frames(180);
  EXPECT_TRUE(e->IsFreeze()) << "6 s after the first freeze, 3 s after the second";
  m.Frames(150);
  EXPECT_FALSE(e->IsFreeze());
}

}  // namespace
}  // namespace game::testing
