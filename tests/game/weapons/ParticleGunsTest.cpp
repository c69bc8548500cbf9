#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/weapons/DamageOnParticle.h"
#include "game/weapons/FlameGun.h"
#include "game/weapons/SingleShotGunReload.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

// A shooter holding a gun made from content, aiming by itself at an enemy standing `distance`
// units away on the same floor.
struct ParticleGunTest : WeaponTest {
  SpiderController* shooter = nullptr;
  SpiderController* enemy = nullptr;
  std::vector<float> enemyLosses;  // every drop of the enemy's health, in order
  engine::Subscription enemyWatch;

  template <class T>
  T* Duel(const engine::Json& content, float distance) {
    FighterSandbox::AddFloor(scene);
    shooter = Spawn({0, 0});
    enemy = Spawn({distance, 0});
    shooter->IsPlayer = true;
    shooter->RegisterEnemies({enemy});
    enemy->RegisterEnemies({shooter});
    shooter->RestoreHealth(100);
    enemy->RestoreHealth(100);
    Seconds(1.0f);
    auto* gun = MakeGun<T>(content, shooter->GetPosition() + Vector2{0, 6});
    shooter->weaponManager->EquipWeapon(gun);
    Seconds(0.5f);  // aim
    float last = enemy->health->CurrentHealth();
    enemyWatch = enemy->health->OnHealthChange.Subscribe([this, last](float) mutable {
      float now = enemy->health->CurrentHealth();
      if (now < last) enemyLosses.push_back(last - now);
      last = now;
    });
    return gun;
  }
  float ShooterHealth() const { return shooter->health->CurrentHealth(); }
};

TEST_F(ParticleGunTest, AHeldShotgunHitsAPointBlankEnemyOncePerShotAndSparesItsHolder) {
  auto* gun = Duel<Shotgun>(GunContent("Shotgun", 10, 5, 1, 87), 22.0f);
  const float shooterHealth = ShooterHealth();
  // Pressed every 0.1 s: each shot leaves the moment the gun has reloaded, while it is still
  // drawn in to the shoulder, so the pellets start inside the holder's body.
  int shots = 0;
  for (int frame = 0; frame < 200 && shots < 3; ++frame) {
    float ammo = gun->currentAmmo;
    if (frame % 6 == 0) gun->Use(true);
    if (gun->currentAmmo < ammo) {
      ++shots;
      Seconds(0.5f);  // the pellets land
      ASSERT_EQ(enemyLosses.size(), static_cast<size_t>(shots)) << "after shot " << shots;
      // One hit of the gun's damage, half again on the head.
      EXPECT_TRUE(enemyLosses.back() == 10.0f || enemyLosses.back() == 15.0f) << enemyLosses.back();
    }
    Frames(1);
  }
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(ShooterHealth(), shooterHealth);
  EXPECT_GT(shooter->stat->damage, 0.0f);  // credited to the holder
}

TEST_F(ParticleGunTest, AHeldFlameGunBurnsTheEnemyInTenthsOfItsDamageAndSparesItsHolder) {
  engine::Json range =
      engine::Json::array({{{"type", "FlameRange"}, {"baseValue", 60}, {"upgradable", false}}});
  auto* gun = Duel<FlameGun>(GunContent("FlameGun", 34, 100, 1, 20, range), 28.0f);
  const float shooterHealth = ShooterHealth();
  gun->Use(true);
  Seconds(0.5f);
  gun->Use(false);
  ASSERT_GE(enemyLosses.size(), 5u);  // burnt again and again
  ASSERT_FALSE(enemy->health->dead);
  for (float loss : enemyLosses) EXPECT_TRUE(loss == 3.0f || loss == 4.5f) << loss;
  EXPECT_EQ(ShooterHealth(), shooterHealth);

  // The flame flies through the gun and its holder only while held.
  auto& through = gun->flameParticle->collision.passThrough;
  auto has = [&through](engine::GameObject* o) {
    for (auto& r : through)
      if (r.get() == o) return true;
    return false;
  };
  EXPECT_TRUE(has(&gun->gameObject()));
  EXPECT_TRUE(has(&shooter->gameObject()));
  shooter->weaponManager->ThrowWeapon();
  EXPECT_TRUE(has(&gun->gameObject()));
  EXPECT_FALSE(has(&shooter->gameObject()));
}

}  // namespace
}  // namespace game::testing
