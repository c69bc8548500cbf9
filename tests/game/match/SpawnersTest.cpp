/*
 * Runs the enemy, weapon and item spawners and the weapon stands in a real scene at 60 frames a
 * second and checks what appears, where and when. Most tests follow one timeline: an attempt after
 * a pause, about three seconds of waiting behind an effect, then the live object, with the
 * registers' caps deciding whether an attempt goes through. Times are checked just before and just
 * after the moment something is due, so a changed delay usually means changing the waits as well.
 * The last tests build spawners from map data and play the opening of a whole level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/ai/SpiderAI.h"
#include "game/arena/InGameItem.h"
#include "game/arena/Map.h"
#include "game/arena/SpawnPointMarker.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/match/AutoSpawnWeapon.h"
#include "game/match/EnemySpawnController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/ItemSpawnController.h"
#include "game/match/SpawnPointBag.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/match/WeaponSpawnerController.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/MatchDriver.h"
#include "game/templates/MapTemplate.h"
#include "game/templates/SpawnerTemplates.h"
#include "game/templates/WeaponTemplate.h"
#include "game/weapons/Weapon.h"
#include "tests/game/fighter/FighterTestScene.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

// The game's templates with the weapons and spawners added, in a registry of the test's own:
// the process-wide one is left as it was, so other tests still see no gun templates.
engine::TemplateRegistry TemplatesWithSpawners() {
  // RegisterWeaponTemplates takes no registry and writes to the global one. The global registry is
  // therefore saved, extended, copied and put back, in that order; restoring it before the copy
  // would lose the weapon templates. The spawner templates can go straight into the local copy.
  engine::TemplateRegistry& global = engine::TemplateRegistry::Global();
  const engine::TemplateRegistry saved = global;
  RegisterWeaponTemplates();
  engine::TemplateRegistry local = global;
  global = saved;
  RegisterSpawnerTemplates(local);
  return local;
}

// Real Box2D with a floor at y = 0, the fighter and weapon templates, the catalogue, a fresh
// profile, and the match controller with both registers: the spawners' whole world, without
// the screens.
struct SpawnerTest : ::testing::Test {
  FighterTest::Settings settings;
  FreshProfile profile{1};
  // Must stay declared before the scene, which is given its address: members are built in this
  // order and destroyed in reverse, so the registry outlives the scene.
  engine::TemplateRegistry registry = TemplatesWithSpawners();
  engine::Scene scene{"Spawners", &registry};
  GameController* game = nullptr;
  EnemySpawnManager* enemies = nullptr;
  WeaponSpawnedManager* weapons = nullptr;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
  // Adding 0.5 rounds to the nearest frame. 2.1 s has to give 126 frames even if the float product
  // lands just under 126, since many waits here have only a tenth of a second to spare.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  SpawnerTest() {
    FighterSandbox::AddFloor(scene);
    engine::Scene::BuildScope build(scene);
    game = scene.CreateGameObject("GameController")->AddComponent<GameController>();
    enemies = scene.CreateGameObject("EnemySpawnManager")->AddComponent<EnemySpawnManager>();
    weapons = scene.CreateGameObject("WeaponSpawnedManager")->AddComponent<WeaponSpawnedManager>();
  }

  /// A spawner whose children are the given points (awoken once they are in place, as a map
  /// builds it).
  template <class T>
  T* Spawner(const std::vector<Vector2>& points) {
    engine::Scene::BuildScope build(scene);
    GameObject* o = scene.CreateGameObject("Spawner");
    for (Vector2 p : points) scene.CreateGameObject("Point", o)->transform().SetLocalPosition(p);
    return o->AddComponent<T>();
  }

  std::vector<Weapon*> LiveWeapons() const { return scene.FindObjectsOfType<Weapon>(); }
  // Some tests compare spawn times with absolute values such as 4.0 and 25.0, so they rely on this
  // clock starting at zero for each test.
  float Now() const { return engine::Time::time(); }
};

// --- enemies ------------------------------------------------------------------------------

TEST_F(SpawnerTest, TheEnemyCapHoldsAThirdBackUntilOneDies) {
  enemies->MaxEnemy = 2;
  auto* spawner = Spawner<EnemySpawnController>({{-80, 10}, {0, 10}, {80, 10}});
  spawner->StartSpawn(true);
  int mostLiving = 0;
  // The count is read after every frame, so going over the cap for a single frame would show.
  // Twelve seconds leave room for several attempts at one every 2 s, and there are more points
  // than the cap allows enemies.
  for (int i = 0; i < 12 * 60; ++i) {
    Frames(1);
    mostLiving = std::max(mostLiving, enemies->GetAliveEnemyCount());
  }
  EXPECT_EQ(mostLiving, 2) << "two alive or spawning hold every further attempt back";
  EXPECT_EQ(enemies->GetEnemyList().size(), 2u);

  std::vector<SpiderController*> alive = enemies->GetAliveEnemyList();
  ASSERT_EQ(alive.size(), 2u);
  MatchDriver::Kill(alive[0], nullptr);
  // 2.1 s is long enough for one attempt but shorter than the three-second wait. The newcomer is
  // therefore in the count, which includes waiting enemies, but not yet in the list of living
  // ones.
  Seconds(2.1f);
  EXPECT_EQ(enemies->GetAliveEnemyCount(), 2) << "the next attempt after a death brings one in";
  EXPECT_EQ(enemies->GetAliveEnemyList().size(), 1u) << "the newcomer is still in its spawn sequence";
}

TEST_F(SpawnerTest, AnEnemyWaitsInactiveAndFrozenForThreeSecondsThenComesAliveAndFightsASecondLater) {
  auto* spawner = Spawner<EnemySpawnController>({{-80, 10}, {80, 10}});
  spawner->StartSpawn(true);
  Seconds(1.9f);
  EXPECT_TRUE(enemies->GetEnemyList().empty()) << "no attempt before 2 s";
  Seconds(0.2f);
  ASSERT_EQ(enemies->GetEnemyList().size(), 1u);
  SpiderController* e = enemies->GetEnemyList()[0].get();
  EXPECT_FALSE(e->gameObject().activeSelf());
  EXPECT_TRUE(e->IsFreeze());
  // The point is drawn at random, so the distance is taken to whichever of the two, x = -80 or x =
  // 80, is nearer.
  float dx = std::min(std::fabs(e->GetPosition().x + 80), std::fabs(e->GetPosition().x - 80));
  EXPECT_LT(dx, 5.0f) << "made at a spawn point";

  // The enemy was made at about 2.0 s, so it is due at 5.0 s. This wait ends at 4.9 s and the next
  // at 5.1 s, one on each side of that moment.
  Seconds(2.8f);
  EXPECT_FALSE(e->gameObject().activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(e->gameObject().activeSelf());
  EXPECT_FALSE(e->IsFreeze());
  ASSERT_TRUE(e->ai);
  EXPECT_FALSE(e->ai->canFight);
  // Ends at about 6.15 s, just past the 6.0 s at which the brain is released. Until then the enemy
  // is active and unfrozen but may not fight.
  Seconds(1.05f);
  EXPECT_TRUE(e->ai->canFight) << "the brain is released a second after the enemy comes alive";
}

TEST_F(SpawnerTest, AnEnemyArrivingDuringTheFreezeItemStaysFrozenAndThawsWithTheOthers) {
  auto* spawner = Spawner<EnemySpawnController>({{-80, 10}, {80, 10}});
  spawner->StartSpawn(true);
  Seconds(3.0f);  // the first enemy is in its three seconds of waiting
  ASSERT_EQ(enemies->GetEnemyList().size(), 1u);
  engine::Ref<SpiderController> e = enemies->GetEnemyList()[0];
  // The freeze runs from 3 s to 8 s, while the enemy comes alive at 5 s. The checks at 5.2 s and
  // 8.2 s show that coming alive does not lift a freeze that is still running, and that its end
  // does reach this enemy.
  game->FreezeAllEnemy(5.0f);
  Seconds(2.2f);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->gameObject().activeSelf());
  EXPECT_TRUE(e->IsFreeze()) << "it came alive in the middle of the freeze";
  Seconds(3.0f);
  EXPECT_FALSE(e->IsFreeze()) << "and thaws when the freeze ends";
}

TEST_F(SpawnerTest, NoEnemySpawnsOnceThePointsReachTheTarget) {
  auto* spawner = Spawner<EnemySpawnController>({{-80, 10}, {80, 10}});
  // Meeting the target exactly is already enough to stop spawning.
  game->SetCurrentMatchPoint(game->TargetPoint());
  spawner->StartSpawn(true);
  Seconds(6.0f);
  EXPECT_TRUE(enemies->GetEnemyList().empty()) << "none alive, but the target is met";

  // One point under the target is enough to let enemies in again. The spawner is not restarted:
  // its attempts went on while they were refused, so the next one falls within 2.1 s.
  game->SetCurrentMatchPoint(game->TargetPoint() - 1.0f);
  Seconds(2.1f);
  EXPECT_EQ(enemies->GetEnemyList().size(), 1u);
}

TEST(EnemySpawnPoints, NeverTheLastPointAgainAndASinglePointStillServes) {
  // A fixed seed makes the forty draws the same in each run.
  engine::Random::InitState(3);
  engine::Scene scene;
  GameObject* o = scene.CreateGameObject("Spawner");
  for (float x : {0.0f, 10.0f, 20.0f}) scene.CreateGameObject("Point", o)->transform().SetPosition({x, 0});
  auto* spawner = o->AddComponent<EnemySpawnController>();
  std::set<float> used;
  // No point lies at x = -1, so the first draw has nothing to collide with.
  float last = -1;
  for (int i = 0; i < 40; ++i) {
    float x = spawner->GetRandomSpawnPosition().x;
    EXPECT_NE(x, last) << "draw " << i;
    used.insert(x);
    last = x;
  }
  EXPECT_EQ(used.size(), 3u);

  GameObject* single = scene.CreateGameObject("Single");
  scene.CreateGameObject("Point", single)->transform().SetPosition({7, 3});
  auto* one = single->AddComponent<EnemySpawnController>();
  // With one point, drawing until a different one turns up would never finish, so the rule against
  // repeats has to give way here.
  EXPECT_EQ(one->GetRandomSpawnPosition(), (Vector2{7, 3}));
  EXPECT_EQ(one->GetRandomSpawnPosition(), (Vector2{7, 3})) << "the same point again rather than no end";
}

// --- weapons ------------------------------------------------------------------------------

TEST(SpawnPointBag, EveryPointIsUsedOnceBeforeAnyRepeatsAndRemovedPointsWaitForTheRefill) {
  engine::Random::InitState(5);
  engine::Scene scene;
  GameObject* o = scene.CreateGameObject("Spawner");
  for (int i = 0; i < 4; ++i) scene.CreateGameObject("Point", o);
  SpawnPointBag bag;
  bag.Build(*o);
  std::vector<int> draws;
  // Twelve draws from four points make exactly three rounds, and each slice of four below must
  // hold every index once, in whatever order.
  for (int i = 0; i < 12; ++i) draws.push_back(bag.Draw());
  for (int round = 0; round < 3; ++round) {
    std::set<int> seen(draws.begin() + round * 4, draws.begin() + round * 4 + 4);
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3})) << "round " << round;
  }

  // The bag has just been used up, so the removal has to count against the coming round: its three
  // draws give 1, 2 and 3. The draw after those starts a new round, in which 0 is back.
  bag.Remove(0);  // the primary weapon's spot
  std::set<int> next;
  for (int i = 0; i < 3; ++i) next.insert(bag.Draw());
  EXPECT_EQ(next, (std::set<int>{1, 2, 3}));
  std::set<int> refilled;
  for (int i = 0; i < 4; ++i) refilled.insert(bag.Draw());
  EXPECT_EQ(refilled, (std::set<int>{0, 1, 2, 3}));
}

TEST(WeaponSpawnWindow, TheLevelChoosesTheCatalogueIndicesThatSpawn) {
  struct Case {
    int level, low, high;
  };
  for (Case c : {Case{1, 0, 4}, Case{9, 0, 8}, Case{30, 3, 19}, Case{60, 6, 30}, Case{100, 10, 30},
                 Case{250, 10, 30}}) {
    // The low end matches level / 10 and stops at 10: level 60 gives 6, and level 250 gives 10
    // rather than 25. The high end is 30 from level 60 on. Both ends are part of the window.
    auto [low, high] = WeaponSpawnerController::LevelWindow(c.level);
    EXPECT_EQ(low, c.low) << "level " << c.level;
    EXPECT_EQ(high, c.high) << "level " << c.level;
  }
}

TEST_F(SpawnerTest, ASpawnedWeaponComesFromTheWindowWithItsOwnLevelsLyingFlatAfterItsEffect) {
  // Set before the spawn because the level decides both the window, 6 to 30 here, and the range of
  // the parameter levels.
  UserData::SetCurrentLevel(60);
  auto* spawner = Spawner<WeaponSpawnerController>({{-40, 12}, {40, 12}});
  spawner->SetWeaponList(GameData::GetSpawnListWeapon());
  spawner->SpawnRandomWeapon();
  // Stops just short of the 3 s wait. The loop below then steps one frame at a time, so the weapon
  // is examined in the frame it appears, before physics can turn or move it much; its 4 s limit
  // keeps a failure from hanging.
  Seconds(2.9f);
  EXPECT_TRUE(LiveWeapons().empty()) << "the pre-spawn wait is 3 s";
  while (LiveWeapons().empty() && Now() < 4.0f) Frames(1);
  ASSERT_EQ(LiveWeapons().size(), 1u);
  Weapon* w = LiveWeapons()[0];
  // DeltaAngle compares the short way round, so a rotation stored as 270 counts as -90.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(w->transform().rotation(), -90.0f), 0.0f, 3.0f);
  EXPECT_NEAR(std::fabs(w->GetPosition().x), 40.0f, 2.0f);
  const CatalogueWeapon* entry = GameData::GetWeapon(w->Identifier.weaponId);
  ASSERT_NE(entry, nullptr);
  EXPECT_GE(entry->identifier.weaponIndex, 6);
  EXPECT_LE(entry->identifier.weaponIndex, 30);
  // Level 60 draws parameter levels 1 or 2; the catalogue's stored levels stay untouched.
  ASSERT_FALSE(w->ParameterDatas.empty());
  // The drawn levels belong to this weapon alone. The catalogue entry is shared, so writing them
  // there would carry over to every later weapon of the same kind.
  for (const WeaponParameterData& d : w->ParameterDatas) {
    EXPECT_GE(d.level, 1);
    EXPECT_LE(d.level, 2);
    EXPECT_EQ(entry->identifier.GetLevelParameter(d.type), entry->identifier.defaultParameterLevel);
  }
  Frames(1);
  EXPECT_EQ(weapons->GetCanPickupWeaponList().size(), 1u) << "registered as a free weapon";
}

TEST_F(SpawnerTest, AListWithNothingInTheWindowSpawnsNothingAndSaysSoOnce) {
  std::vector<CatalogueWeapon*> onlyHigh;
  // The fresh profile's window is [0, 4], so keeping only indices above 4 leaves the spawner
  // nothing to choose from.
  for (CatalogueWeapon* w : GameData::GetSpawnListWeapon())
    if (w->identifier.weaponIndex > 4) onlyHigh.push_back(w);
  ASSERT_FALSE(onlyHigh.empty());
  auto* spawner = Spawner<WeaponSpawnerController>({{0, 12}});
  spawner->SetWeaponList(onlyHigh);
  engine::Log::Capture log;
  spawner->SpawnRandomWeapon();
  spawner->SpawnRandomWeapon();
  Seconds(3.5f);
  EXPECT_TRUE(LiveWeapons().empty());
  // Only lines that quote the window are counted, so other log output cannot upset the result. Two
  // requests must produce one such line.
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("[0, 4]") != std::string::npos; }),
            1);
}

TEST_F(SpawnerTest, PausesGrowFromFiveToTenAndTheSwitchResetsThemToFour) {
  // A cap this high is never reached, so no refused attempt can stretch the measured pauses.
  weapons->MaxWeapon = 100;
  auto* spawner = Spawner<WeaponSpawnerController>({{-60, 12}, {-20, 12}, {20, 12}, {60, 12}});
  spawner->SetWeaponList(GameData::GetSpawnListWeapon());
  spawner->StartSpawn(true);
  std::vector<float> spawnTimes;
  auto RunRecording = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      // A spawn is recognised by the clock changing within a frame. This records the start of each
      // spawn; the weapon itself appears about three seconds later.
      float before = spawner->lastSpawnTime;
      Frames(1);
      if (spawner->lastSpawnTime != before) spawnTimes.push_back(spawner->lastSpawnTime);
    }
  };
  RunRecording(60.0f);
  std::vector<int> pauses;
  for (size_t i = 1; i < spawnTimes.size(); ++i)
    pauses.push_back(static_cast<int>(std::lround(spawnTimes[i] - spawnTimes[i - 1])));
  // The first spawn comes at 4 s, then at 9, 15, 22, 30, 39, 49 and 59 s. The pause grows by one
  // second each time and stays at 10, and the eight spawns within the minute give seven pauses.
  EXPECT_EQ(pauses, (std::vector<int>{5, 6, 7, 8, 9, 10, 10}));

  // The last spawn was at 59 s and the clock stands at 60, so this runs 8.9 s, to about 68.9 s,
  // with the next spawn due at 69.
  RunRecording(10.0f - (Now() - spawnTimes.back()) - 0.1f);  // to just before the next one
  const float switchedAt = Now();
  // The restart puts the pause back to 4 s but keeps the time of the last spawn. Nearly 10 s have
  // passed since then, so a weapon is due at once and the next one 5 s later; a third would fall
  // outside the 6 s recorded.
  spawner->StartSpawn(true);
  const size_t before = spawnTimes.size();
  RunRecording(6.0f);
  ASSERT_EQ(spawnTimes.size(), before + 2);
  EXPECT_NEAR(spawnTimes[before], switchedAt, 0.05f) << "the 4 s pause is over already: at once";
  EXPECT_NEAR(spawnTimes[before + 1] - spawnTimes[before], 5.0f, 0.05f) << "then it grows again from 4";
}

TEST_F(SpawnerTest, ARefusedSpawnKeepsTheClockSoATakenWeaponIsReplacedAtOnce) {
  weapons->MaxWeapon = 1;
  auto* spawner = Spawner<WeaponSpawnerController>({{-40, 12}, {40, 12}});
  spawner->SetWeaponList(GameData::GetSpawnListWeapon());
  spawner->StartSpawn(true);
  // The first spawn starts at 4 s and its weapon lies free from about 7 s. The attempt due at 9 s
  // is refused, and the clock stays at 4.
  Seconds(12.0f);
  ASSERT_EQ(LiveWeapons().size(), 1u) << "one free weapon fills the cap";
  EXPECT_NEAR(spawner->lastSpawnTime, 4.0f, 0.05f) << "refused attempts leave the clock alone";

  engine::Destroy(&LiveWeapons()[0]->gameObject());
  // With the clock still at 4 s the pause is long over, so freeing the cap lets a spawn start
  // within two frames. Were refusals to move the clock, the player would wait out another full
  // pause.
  Frames(2);
  EXPECT_NEAR(spawner->lastSpawnTime, Now(), 0.05f) << "the pause is long over: a new one starts now";
}

// Weapons left where nobody gets to them must not hold every later spawn back: once the cap has
// held spawning back for a while, the weapon lying free longest dissolves and a new one comes.
TEST_F(SpawnerTest, AWeaponLyingUntakenWhileTheCapIsFullMakesRoomForANewOne) {
  weapons->MaxWeapon = 1;
  auto* spawner = Spawner<WeaponSpawnerController>({{-40, 12}, {40, 12}});
  spawner->SetWeaponList(GameData::GetSpawnListWeapon());
  spawner->StartSpawn(true);
  Seconds(8.0f);
  ASSERT_EQ(LiveWeapons().size(), 1u);
  engine::Ref<Weapon> first = LiveWeapons()[0];
  // The weapon has lain free since about 7 s. This wait brings that to about 5 s less than the
  // limit, and the next one to about 3 s more. Both are built on the constant, so they follow if
  // the limit changes.
  Seconds(WeaponSpawnerController::kStaleFreeSeconds - 6.0f);
  EXPECT_TRUE(first && !first->isDissolving) << "not yet: it has lain free for less than the limit";
  Seconds(8.0f);
  EXPECT_TRUE(!first || first->isDissolving) << "the long-lying weapon makes room";
  Seconds(6.0f);
  ASSERT_EQ(weapons->GetCanPickupWeaponList().size(), 1u) << "and a new one lies free";
  // The register lists weapons by their interface, which is not a component. The dynamic_cast
  // crosses over to the component side of the same object, and from there its Weapon can be found
  // and compared.
  EXPECT_NE(dynamic_cast<engine::Component*>(weapons->GetCanPickupWeaponList()[0])->GetComponent<Weapon>(),
            first.get());
}

TEST_F(SpawnerTest, AStandReplacesItsWeaponOnlyOnceItIsCarriedAwayOrGone) {
  GameObject* o = scene.CreateGameObject("Stand");
  o->transform().SetPosition({0, 6});
  auto* stand = o->AddComponent<AutoSpawnWeapon>();
  stand->weaponID = 0;
  stand->spawnDelay = 2.0f;
  stand->distanceRespawn = 20.0f;
  stand->SetCanSpawn(true);
  Seconds(2.1f);
  engine::Ref<Weapon> first = stand->lastWeapon;
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->gameObject().activeSelf()) << "waits behind the effect";
  Seconds(3.0f);
  EXPECT_TRUE(first->gameObject().activeSelf());
  // Time for three more checks at 2 s each. None may replace a weapon that still lies within
  // distanceRespawn of the stand.
  Seconds(6.0f);
  EXPECT_EQ(stand->lastWeapon.get(), first.get()) << "still lying at the stand";
  EXPECT_EQ(LiveWeapons().size(), 1u);

  // 60 units away, well past the limit of 20, counts as carried off. The old weapon is replaced
  // but not destroyed, so first stays valid.
  first->transform().SetPosition({60, 6});
  Seconds(2.1f);
  ASSERT_TRUE(stand->lastWeapon);
  EXPECT_NE(stand->lastWeapon.get(), first.get()) << "carried away: a new one is made";
  EXPECT_TRUE(first);

  engine::Ref<Weapon> second = stand->lastWeapon;
  // Lets the second weapon come out from behind its effect before it is destroyed, so that a
  // finished weapon is what goes.
  Seconds(3.1f);
  engine::Destroy(&second->gameObject());
  Seconds(2.1f);
  ASSERT_TRUE(stand->lastWeapon);
  EXPECT_NE(stand->lastWeapon.get(), second.get()) << "gone: replaced at the next check";
}

// --- items and templates ------------------------------------------------------------------

TEST_F(SpawnerTest, ItemsComeThreeSecondsAfterTheirEffectAndNoMoreThanTheCapLieAbout) {
  auto* spawner = Spawner<ItemSpawnController>({{-60, 12}, {0, 12}, {60, 12}});
  spawner->spawnDelay = 2.0f;
  spawner->StartSpawn(true);
  // The first effect starts at 2 s and its item comes at 5 s; the checks at 4.9 s and 5.1 s lie on
  // either side.
  Seconds(4.9f);
  EXPECT_TRUE(scene.FindObjectsOfType<InGameItem>().empty()) << "the first waits 3 s behind its effect";
  Seconds(0.2f);
  std::vector<InGameItem*> first = scene.FindObjectsOfType<InGameItem>();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->transform().parent(), &spawner->transform()) << "made as the spawner's child";
  engine::Ref<InGameItem> oldest = first[0];

  int mostUntaken = 0;
  std::set<float> seen;  // birth times: one per item made
  for (int i = 0; i < 12 * 60; ++i) {
    Frames(1);
    int untaken = 0;
    for (InGameItem* item : scene.FindObjectsOfType<InGameItem>()) {
      // Items are made and destroyed along the way, so they are told apart by birth time. One
      // every 2 s gives more than six over this run, although only MaxItem of them may lie untaken
      // at once.
      seen.insert(item->bornTime());
      // A dissolving item has already given up its place, so it does not count toward the cap.
      if (!item->dissolving()) ++untaken;
    }
    mostUntaken = std::max(mostUntaken, untaken);
  }
  EXPECT_GE(seen.size(), 6u) << "one every 2 s";
  EXPECT_EQ(mostUntaken, spawner->MaxItem);
  EXPECT_FALSE(oldest) << "the oldest made room first";
}

TEST_F(SpawnerTest, WithoutItsItemTemplateTheItemSpawnerKeepsItsClockAndMakesNothing) {
  auto* spawner = Spawner<ItemSpawnController>({{0, 12}});
  spawner->itemPrefab = "Item/Unknown";
  Seconds(5.0f);
  spawner->StartSpawn(true);
  // Starting sets the clock to the present, 5 s here, so the first round ends one full delay later
  // rather than at once.
  EXPECT_NEAR(spawner->lastSpawnTime, Now(), 1e-3f);
  engine::Log::Capture log;
  // With the default delay of 10 s the rounds end at 15 s and 25 s, before this wait stops at 26
  // s. The clock moves on in both rounds although nothing is made, and the unknown template is
  // logged only once.
  Seconds(21.0f);
  EXPECT_NEAR(spawner->lastSpawnTime, 25.0f, 0.05f) << "two 10 s rounds";
  EXPECT_EQ(spawner->transform().childCount(), 1) << "only its spawn point";
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SpawnerTest, WeaponsCarriedAwayFromAStandDissolveOldestFirstPastTheFreeWeaponCap) {
  weapons->MaxFreeWeapon = 2;
  GameObject* o = scene.CreateGameObject("Stand");
  o->transform().SetPosition({0, 6});
  auto* stand = o->AddComponent<AutoSpawnWeapon>();
  stand->weaponID = 0;
  stand->spawnDelay = 1.0f;
  stand->distanceRespawn = 20.0f;
  stand->SetCanSpawn(true);
  // The stand's next weapon once it is out from behind its effect.
  auto nextOnTheStand = [&](const Weapon* previous) {
    // Ready means a different weapon from the last one carried off, and already active. The stand
    // holds its new weapon from the start of the effect, so a non-null lastWeapon alone would be
    // too early.
    auto ready = [&] {
      Weapon* w = stand->lastWeapon.get();
      return w && w != previous && w->gameObject().activeSelf();
    };
    // At most 6 s, which covers the 1 s delay and the 3 s effect and keeps the loop finite if
    // nothing comes.
    for (int i = 0; i < 6 * 60 && !ready(); ++i) Frames(1);
    Frames(6);
    return engine::Ref<Weapon>(stand->lastWeapon);
  };
  std::vector<engine::Ref<Weapon>> carried;
  for (int k = 0; k < 5; ++k) {
    engine::Ref<Weapon> w = nextOnTheStand(carried.empty() ? nullptr : carried.back().get());
    ASSERT_TRUE(w) << "carry " << k;
    // Places the weapons at x = 150, 190, 230, 270 and 310: all beyond the stand's distance of 20,
    // and 40 apart from each other.
    w->transform().SetPosition({150.0f + 40.0f * static_cast<float>(k), 6});
    carried.push_back(w);
  }
  engine::Ref<Weapon> resting = nextOnTheStand(carried.back().get());
  ASSERT_TRUE(resting);
  // A weapon has made room once it is gone or has begun to dissolve; the test may catch it at
  // either stage.
  auto out = [](const engine::Ref<Weapon>& w) { return !w || w->isDissolving; };
  // Five were carried off and two may lie about, so the first three have to go. The one resting on
  // the stand is not counted against that cap.
  EXPECT_TRUE(out(carried[0]) && out(carried[1]) && out(carried[2])) << "the oldest three made room";
  EXPECT_FALSE(out(carried[3]) || out(carried[4]));
  EXPECT_FALSE(out(resting)) << "the stand's own weapon is no clutter";
  EXPECT_EQ(weapons->GetCanPickupWeaponList().size(), 3u) << "two lying about and the stand's";
}

TEST(SpawnerTemplates, MapsBuildTheirSpawnersWithTheFileValuesAndTheEffectClearsItself) {
  // This test does not use the fixture, so it resets the clock itself.
  engine::Time::Reset();
  engine::TemplateRegistry registry;
  RegisterSpawnerTemplates(registry);
  engine::Scene scene("Spawner templates", &registry);
  engine::Json map = engine::Json::parse(R"({
    "id": 77, "bounds": {"min": [-100, -40], "max": [100, 80]},
    "grounds": [{"points": [[90, 0], [-90, 0], [-90, -30], [90, -30]]}],
    "spawns": {"player": [[-60, 10]],
               "enemy": {"points": [[40, 10], [0, 40]], "pushEventDie": false},
               "weapon": {"points": [[0, 5], [20, 5]]},
               "item": {"points": [[10, 5]], "spawnDelay": 7}},
    "weaponStands": [{"position": [-30, 5], "weaponID": 5, "spawnDelay": 3, "distanceRespawn": 25}]
  })");
  std::string name = MapTemplate::Register(registry, map, "maps/test.json");
  GameObject* root = scene.Instantiate(name, {}, 0.0f);
  ASSERT_NE(root, nullptr);
  auto* enemy = root->GetComponentInChildren<EnemySpawnController>();
  auto* weapon = root->GetComponentInChildren<WeaponSpawnerController>();
  auto* item = root->GetComponentInChildren<ItemSpawnController>();
  auto* stand = root->GetComponentInChildren<AutoSpawnWeapon>();
  ASSERT_TRUE(enemy && weapon && item && stand);
  EXPECT_FALSE(enemy->pushEventDie);
  EXPECT_FLOAT_EQ(item->spawnDelay, 7.0f);
  {
    engine::Log::Capture log;
    // A delay of 0 would be due in every frame. It is turned down with a log message, and the
    // spawner keeps its 10 s default.
    GameObject* fast = scene.Instantiate("Spawner/Item", engine::Json{{"spawnDelay", 0}}, {0, 0}, 0.0f);
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->GetComponent<ItemSpawnController>()->spawnDelay, 10.0f)
        << "an item every frame is refused; the default stays";
    EXPECT_TRUE(log.Contains("spawnDelay"));
    scene.Destroy(fast);
  }
  EXPECT_EQ(stand->weaponID, 5);
  EXPECT_FLOAT_EQ(stand->distanceRespawn, 25.0f);
  EXPECT_EQ(weapon->bag.pointCount(), 2);
  // The argument true also takes in inactive objects, so no marker can escape the check by being
  // switched off.
  for (SpawnPointMarker* m : enemy->GetComponentsInChildren<SpawnPointMarker>(true))
    EXPECT_FALSE(m->enabled()) << "markers are hidden once the spawner is active";
  for (SpawnPointMarker* m : weapon->GetComponentsInChildren<SpawnPointMarker>(true))
    EXPECT_FALSE(m->enabled());

  GameObject* fx = scene.Instantiate(kPreSpawnFxEnemy, Vector2{40, 10}, 0.0f);
  ASSERT_NE(fx, nullptr);
  engine::Ref<GameObject> fxRef = fx;
  // One second in, the effect must still show particles. After four more it must have removed
  // itself, well past the three seconds an enemy waits behind it.
  for (int i = 0; i < 60; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_GT(fx->GetComponent<engine::ParticleSystem>()->particleCount(), 0) << "visible during the wait";
  for (int i = 0; i < 4 * 60; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_FALSE(fxRef) << "gone once the spawn has happened";
}

// --- a whole level --------------------------------------------------------------------------

// The gameplay scene on its own copy of the templates with the spawners added, so the maps
// this level builds carry real spawners.
struct LevelWithSpawners {
  FreshProfile profile{1};
  engine::TemplateRegistry registry = TemplatesWithSpawners();
  engine::Scene scene{"Menu", &registry};
  // Held by pointer because the gameplay scene has to be built and run for two frames before the
  // driver is made. Declared last, it is also destroyed before the scene it refers to.
  std::unique_ptr<MatchDriver> driver;

  LevelWithSpawners() {
    BuildGameplayScene(scene, engine::Json::object());
    Frames(2);
    driver = std::make_unique<MatchDriver>(scene, [this](int n) { Frames(n); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
};

TEST(SpawnersInALevel, TheFightOpensWithThreeWeaponsAndTheSpawnerBringsInTwoEnemies) {
  LevelWithSpawners level;
  MatchDriver& d = *level.driver;
  ASSERT_TRUE(d.Tap("MenuUI", "Group/Content/Play"));
  ASSERT_TRUE(d.WaitFor(MatchPhase::ChooseWeapon, 8));
  d.Run(0.6f);
  ASSERT_TRUE(d.Tap("ChooseWeaponPregameUI", "Group/Content/Fight"));
  ASSERT_TRUE(d.WaitFor(MatchPhase::Fight, 5));
  Map* map = GameController::gInstance()->currentPlayingMap.get();
  ASSERT_NE(map, nullptr);
  auto* spawner = map->GetComponentInChildren<WeaponSpawnerController>(true);
  ASSERT_NE(spawner, nullptr);
  EXPECT_FALSE(spawner->weaponList.empty()) << "the catalogue's spawn list reached the map";

  // Long enough for the 3 s wait of a periodic spawn started as the fight opens. Its weapon joins
  // the two laid out at the start, which makes three.
  d.Run(3.2f);
  EXPECT_EQ(WeaponSpawnedManager::gInstance()->GetCanPickupWeaponList().size(), 3u)
      << "two at the start and one periodic spawn at once";
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  int most = 0;
  // With an attempt every 2 s and 3 s of waiting, the second enemy is alive about 7 s into the
  // fight. By the end of this loop both are in the list of living enemies, not just in the count.
  for (int i = 0; i < 8 * 60; ++i) {
    level.Frames(1);
    most = std::max(most, enemies->GetAliveEnemyCount());
  }
  EXPECT_EQ(most, 2) << "the level's cap";
  EXPECT_EQ(enemies->GetAliveEnemyList().size(), 2u);
}

}  // namespace
}  // namespace game::testing
