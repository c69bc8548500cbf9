/*
 * Checks the two registers that spawners ask before they make anything, one for enemies and one
 * for weapons. Objects are added, then killed, picked up or destroyed, and the tests follow how
 * the lists and CanSpawn react. The enemy register keeps stale entries until the next add, while a
 * listed weapon takes itself out when it is destroyed.
 */
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/WeaponSpawnedManager.h"

namespace game::testing {
namespace {

TEST(EnemySpawnManager, CountsLivingAndSpawningEnemiesAndPurgesLazily) {
  MatchScene m;
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  enemies->MaxEnemy = 3;
  SpiderController* a = m.game().SpawnEnemy({-60, 60}, true);
  SpiderController* b = m.game().SpawnEnemy({0, 60}, true);
  SpiderController* c = m.game().SpawnEnemy({60, 60}, true);
  c->gameObject().SetActive(false);  // still in its spawn sequence
  // The count includes the inactive enemy but the list does not. The cap of 3 is therefore full
  // although only two can act.
  EXPECT_EQ(enemies->GetAliveEnemyCount(), 3);
  EXPECT_EQ(enemies->GetAliveEnemyList().size(), 2u);
  EXPECT_FALSE(enemies->CanSpawn());

  MatchDriver::Kill(a, nullptr);
  EXPECT_EQ(enemies->GetAliveEnemyCount(), 2);
  EXPECT_TRUE(enemies->CanSpawn());
  engine::Destroy(&b->gameObject());
  EXPECT_EQ(enemies->GetEnemyList().size(), 3u) << "stale entries stay until the next add";
  // The add first drops a, which is dead, and b, which is destroyed; c is already listed and is
  // not entered twice, which leaves one entry.
  enemies->AddToList(c);
  EXPECT_EQ(enemies->GetEnemyList().size(), 1u) << "the dead and the gone are purged; no duplicate";

  enemies->RemoveFromList(&c->gameObject());
  EXPECT_TRUE(enemies->GetEnemyList().empty());
  enemies->AddToList(c);
  engine::Ref<SpiderController> ref = c;
  enemies->DestroyAll();
  EXPECT_FALSE(ref);
}

// Just what the register reads of a weapon: held or free.
struct ListedWeapon : engine::Component, ISpawnedWeapon {
  bool equipped = false;
  bool IsEquipped() const override { return equipped; }
  bool CanPickUp() const override { return !equipped; }
  bool wantsUpdates() const override { return false; }
  // As a weapon does: it leaves the register when it goes.
  void OnDestroy() override {
    // The register may already be gone when the weapon is destroyed, hence the null check.
    if (WeaponSpawnedManager* r = WeaponSpawnedManager::gInstance()) r->RemoveFromList(this);
  }
};

TEST(WeaponSpawnedManager, FreeWeaponsCountTowardTheCapAndLeaveWhenDestroyed) {
  MatchScene m;
  WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance();
  std::vector<ListedWeapon*> made;
  for (int i = 0; i < 3; ++i) {
    auto* w = m.scene.CreateGameObject("Weapon")->AddComponent<ListedWeapon>();
    weapons->AddToList(w);
    // The second add of the same weapon must change nothing: three weapons added twice still make
    // three entries.
    weapons->AddToList(w);
    made.push_back(w);
  }
  EXPECT_EQ(weapons->GetWeaponList().size(), 3u);
  EXPECT_FALSE(weapons->CanSpawn()) << "three free weapons lie around";
  made[1]->equipped = true;
  EXPECT_EQ(weapons->GetCanPickupWeaponList(), (std::vector<ISpawnedWeapon*>{made[0], made[2]}));
  EXPECT_TRUE(weapons->CanSpawn());
  // A frame is run after the destroy so that the weapon's OnDestroy has taken it off the list
  // before the size is read.
  engine::Destroy(&made[0]->gameObject());
  m.Frames(1);
  EXPECT_EQ(weapons->GetWeaponList().size(), 2u);
  weapons->DestroyAllWeapon();
  m.Frames(1);
  EXPECT_TRUE(weapons->GetWeaponList().empty());
}

}  // namespace
}  // namespace game::testing
