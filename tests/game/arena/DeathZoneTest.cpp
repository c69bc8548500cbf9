/*
 * Checks that falling out of an arena is fatal. One test drops a fighter and a gun into a zone and
 * follows them until the fighter is dead, its last attacker is credited and the gun is gone; the
 * other builds real maps and compares the lowest zone of each with the level bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/arena/DeathZone.h"
#include "game/arena/LevelBounds.h"
#include "game/arena/Map.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/MapTemplate.h"
#include "tests/game/weapons/WeaponTestScene.h"

namespace game::testing {
namespace {

using engine::Vector2;

struct DeathZoneTest : WeaponTest {
  DeathZone* Zone(Vector2 centre, Vector2 size) {
    return HazardTemplates::BuildDeathZone(scene, nullptr, centre, size, 0.0f)->GetComponent<DeathZone>();
  }
};

// The zone spans x -200 to 200 and y -230 to -170, so the victim and the gun fall into it while
// the shooter, at x 300, starts beside it.
TEST_F(DeathZoneTest, AFighterFallingInDiesCreditingItsLastAttackerAndAWeaponDissolves) {
  Zone({0, -200}, {400, 60});
  SpiderController* victim = Spawn({0, 0});
  SpiderController* shooter = Spawn({300, 400});
  int deaths = 0;
  SpiderController* killer = nullptr;
  auto sub = victim->OnSpiderDie.Subscribe([&](SpiderController*, SpiderController* k) {
    ++deaths;
    killer = k;
  });
  BaseGun* made = MakeGun(GunContent("RifleGun", 5, 30, 5), {40, 0});
  ASSERT_NE(made, nullptr);
  // The gun is destroyed during the test, so it is held by a Ref, which then turns false; the last
  // loop and check rely on that.
  engine::Ref<engine::GameObject> gun(&made->gameObject());
  gun->GetComponent<engine::Rigidbody2D>()->SetGravityScale(1.0f);
  // This small hit makes the shooter the last attacker, so it has to land before the fall ends.
  victim->health->Damage(MakeDamageInformation("push", 1, {}), shooter);
  engine::Ref<SpiderController> ref(victim);
  for (int f = 0; f < 180 && deaths == 0; ++f) Frames(1);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(victim->health->dead);
  Seconds(1.0f);
  EXPECT_EQ(deaths, 1);  // however many steps its limbs stay in the zone
  EXPECT_EQ(killer, shooter);
  EXPECT_EQ(shooter->stat->kill, 1);
  for (int f = 0; f < 300 && gun; ++f) Frames(1);
  EXPECT_FALSE(gun);  // dissolved and removed
}

TEST_F(DeathZoneTest, EveryArenaHasOneBelowItsPlayableArea) {
  MapTemplate::RegisterAll(engine::TemplateRegistry::Global());
  // The Pit also has a lava tide in its pit and the station a closed hull: the floor zone is
  // there as well.
  for (const char* name : {"Map/0", "Map/5", "Map/11", "Map/Training"}) {
    engine::GameObject* o = scene.Instantiate(name, {}, 0.0f);
    ASSERT_NE(o, nullptr) << name;
    DeathZone* zone = nullptr;
    // A map may hold several zones; the lowest one is taken as its floor zone.
    for (DeathZone* z : o->GetComponentsInChildren<DeathZone>(true))
      if (!zone || z->transform().position().y < zone->transform().position().y) zone = z;
    ASSERT_NE(zone, nullptr) << name;
    auto* bounds = o->GetComponentInChildren<LevelBounds>(true);
    auto* box = zone->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // Centre plus half the height: a box centred at -200 and 60 high has its top at -170.
    const float top = zone->transform().position().y + box->size().y * 0.5f;
    EXPECT_LT(top, bounds->minPosition().y) << name;
    EXPECT_GT(box->size().x, bounds->maxPosition().x - bounds->minPosition().x) << name;
    scene.Destroy(o);
  }
}

}  // namespace
}  // namespace game::testing
