/*
 * Checks the rules of fighters spawned in a simulated scene: jump and web shot timing, kill and
 * pickup counts, outfit factors, enemy and ground queries, freezing and teleporting. Tests call
 * the controller or set its state, advance the scene with Frames or Seconds where the rule needs
 * time, then read counters, events and queries back. A jump press only queues an action, which a
 * following frame carries out, so the order press, step, check matters. Fake weapons live on the
 * stack and are unequipped before they go out of scope.
 */
#include <cmath>
#include <vector>

#include "game/arena/WorldGround.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/WeaponManager.h"
#include "tests/game/fighter/FakeWeapon.h"
#include "tests/game/fighter/FighterTestScene.h"

using namespace game;
using namespace game::testing;
using engine::Time;
using engine::Vector2;

TEST_F(FighterTest, WebShotsInTheAirComeFurtherApartUntilLandingUpright) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn({0, 400});
  std::vector<float> shots;
  auto sub = s->onWebMaker.Subscribe([&] { shots.push_back(Time::time()); });
  // With gaps of 0.6, 0.7 and 0.8 s after the first shot, the fourth falls about 2.1 s after it
  // and a fifth would need 3.0 s, so the time is enough for the three shots required below.
  for (int i = 0; i < 150; ++i) {  // 2.5 s of falling, the jump held down and pressed again each frame
    s->OnJump(true);
    Frames(1);
  }
  ASSERT_GE(shots.size(), 3u);
  const float step = Time::fixedDeltaTime();
  for (size_t k = 1; k < shots.size(); ++k) {
    // Shot k sets the wait before the next one: 0.6 s after the first, 0.7 s after the second. The
    // upper bound leaves two fixed steps, since a shot can only happen on a step.
    const float wanted = 0.5f + 0.1f * static_cast<float>(k);
    EXPECT_GE(shots[k] - shots[k - 1], wanted - 1e-4f) << "gap " << k;
    EXPECT_LE(shots[k] - shots[k - 1], wanted + 2 * step + 1e-3f) << "gap " << k;
  }
  EXPECT_EQ(s->doubleJumpCounter(), static_cast<int>(shots.size()));
  Seconds(4.0f);  // lands and stands
  ASSERT_TRUE(s->IsStandingUpright());
  EXPECT_EQ(s->doubleJumpCounter(), 0);
  EXPECT_FLOAT_EQ(s->doubleJumpCooldown(), 0.0f);
}

TEST_F(FighterTest, AirPressBeforeTheWebCooldownIsDroppedNotDelayed) {
  // High up with no floor, so the fighter stays airborne and both presses ask for a web shot, not
  // a ground jump.
  SpiderController* s = Spawn({0, 3000});
  Frames(2);
  s->OnJump(true);
  Frames(1);
  ASSERT_EQ(s->doubleJumpCounter(), 1);
  s->OnJump(true);  // inside the 0.6 s
  EXPECT_FALSE(s->doubleJumpQueued());
  // Runs past the 0.6 s wait. Had the early press been remembered, it would fire in this span and
  // the counter would read 2.
  Seconds(0.7f);
  EXPECT_EQ(s->doubleJumpCounter(), 1);  // nothing was waiting
  s->OnJump(true);
  EXPECT_TRUE(s->doubleJumpQueued());
  Frames(1);
  EXPECT_EQ(s->doubleJumpCounter(), 2);
}

TEST_F(FighterTest, GroundJumpWaitsForTheCooldownAWebShotSets) {
  SpiderController* s = SettledOnFloor();
  ASSERT_TRUE(s->IsStandingUpright());
  int jumps = 0;
  auto sub = s->onJump.Subscribe([&] { ++jumps; });
  s->DoubleJump({});  // as if a web had just been shot: ground jumps wait 0.5 s
  s->OnJump(true);
  EXPECT_FALSE(s->jumpQueued());
  // Just past the 0.5 s wait. The press is tested against the cooldown when it is made, so the
  // refused one is lost and a new press is needed.
  Seconds(0.55f);
  s->OnJump(true);
  EXPECT_TRUE(s->jumpQueued());
  Frames(1);
  EXPECT_EQ(jumps, 1);
  EXPECT_FALSE(s->IsGrounded());  // reported airborne for 0.2 s after the jump
}

TEST_F(FighterTest, TiltedOnTheGroundAJumpPressDoesNothing) {
  SpiderController* s = SettledOnFloor();
  s->bodyRigidbody->SetRotation(30.0f);  // up axis 60 degrees off, toward the right
  Frames(1);
  // Both conditions are needed: off the ground the press would be judged as a web shot, and
  // upright it would queue a normal jump.
  ASSERT_TRUE(s->IsGrounded());
  ASSERT_FALSE(s->IsStandingUpright());
  s->OnJump(true);
  EXPECT_FALSE(s->jumpQueued());
  EXPECT_FALSE(s->doubleJumpQueued());
}

TEST_F(FighterTest, KillsAreCountedByWeapon) {
  struct Case {
    int weaponId;  // 0: unarmed
    bool airborne;
    // Counters expected after one kill. Ids 15 and 16 both count as saber, -1 counts for the
    // electric gun and the water spray at once, and 7 has no counter of its own. The air count
    // needs a weapon too: the unarmed airborne row leaves it at 0.
    int rocket, sniper, laser, saber, electric, water, air;
  } cases[] = {
      {0, true, 0, 0, 0, 0, 0, 0, 0},  // unarmed kills count only as kills
      {4, false, 1, 0, 0, 0, 0, 0, 0},  {8, false, 0, 1, 0, 0, 0, 0, 0}, {14, false, 0, 0, 1, 0, 0, 0, 0},
      {15, false, 0, 0, 0, 1, 0, 0, 0}, {16, true, 0, 0, 0, 1, 0, 0, 1}, {-1, false, 0, 0, 0, 0, 1, 1, 0},
      {7, true, 0, 0, 0, 0, 0, 0, 1},
  };
  FighterSandbox::AddFloor(scene);
  SpiderController* grounded = Spawn({0, 0});
  SpiderController* flying = Spawn({200, 3000});
  Seconds(1.0f);
  ASSERT_TRUE(grounded->IsGrounded());
  ASSERT_FALSE(flying->IsGrounded());
  for (const auto& k : cases) {
    SpiderController* s = k.airborne ? flying : grounded;
    // Fresh counters for each row, because the same two fighters serve all the rows and the
    // expected values are for a single kill.
    s->stat = std::make_shared<GameplayStat>();
    FakeWeapon w(k.weaponId);
    s->weaponManager->SetEquippedWeapon(k.weaponId != 0 ? &w : nullptr);
    s->OnGetKill();
    const GameplayStat& st = *s->stat;
    EXPECT_EQ(st.kill, 1);
    EXPECT_EQ(st.killWithRocket, k.rocket) << k.weaponId;
    EXPECT_EQ(st.killWithSniper, k.sniper) << k.weaponId;
    EXPECT_EQ(st.killWithLaserCanon, k.laser) << k.weaponId;
    EXPECT_EQ(st.killWithSaber, k.saber) << k.weaponId;
    EXPECT_EQ(st.killWithElectricGun, k.electric) << k.weaponId;
    EXPECT_EQ(st.killWithWaterSpray, k.water) << k.weaponId;
    EXPECT_EQ(st.killWhileAir, k.air) << k.weaponId;
    // The weapon dies at the end of this pass, so the manager must let go of its pointer first.
    s->weaponManager->SetEquippedWeapon(nullptr);
  }
}

TEST_F(FighterTest, ItemsApplyTheirEffectAndCountAsPickups) {
  SpiderController* s = SettledOnFloor();
  FakeWeapon w;
  s->weaponManager->SetEquippedWeapon(&w);
  float frozenFor = 0;
  auto sub = s->onFreezeAllEnemy.Subscribe([&](float t) { frozenFor = t; });
  s->health->SetCurrentHealth(10);
  s->TakeItem(ItemType::Heal);
  EXPECT_FLOAT_EQ(s->GetHealthPercent(), 100);
  EXPECT_EQ(s->spiderParticle->healCount(), 1);
  s->TakeItem(ItemType::Freeze);
  EXPECT_FLOAT_EQ(frozenFor, 5);
  s->TakeItem(ItemType::AmmoRestore);
  EXPECT_EQ(w.restores, 1);
  s->TakeItem(ItemType::Immortal);
  EXPECT_TRUE(s->IsImmortal());
  EXPECT_TRUE(s->spiderParticle->shieldPlaying());
  s->TakeItem(ItemType::MoveSpeed);
  EXPECT_FLOAT_EQ(s->movementForceMultipliByTakeItem, 5);
  EXPECT_FLOAT_EQ(s->jumpForceMultipliByTakeItem, 2);
  // One per item taken above, whatever its kind: heal, freeze, ammo, immortality and speed make 5.
  EXPECT_FLOAT_EQ(s->stat->pickupItem, 5);
  s->weaponManager->SetEquippedWeapon(nullptr);
}

TEST_F(FighterTest, HealthOutfitAndRangeQueries) {
  SpiderController* s = SettledOnFloor();
  s->RestoreHealth(90);
  s->RestoreHealth(50);  // sets, not adds
  EXPECT_FLOAT_EQ(s->GetHealthPercent(), 50);
  EXPECT_FLOAT_EQ(s->GetAttackRange(), 60);
  FakeWeapon w;
  s->weaponManager->SetEquippedWeapon(&w);
  EXPECT_FLOAT_EQ(s->GetAttackRange(), 120);
  s->weaponManager->SetEquippedWeapon(nullptr);

  EquipmentProperty coat;
  coat.type = EquipmentProperty::EquipmentType::Coat;
  coat.id = 3;
  coat.healthIncreasePercent = 50;
  coat.moveSpeedIncreasePercent = 10;
  coat.damageIncreasePercent = 20;
  EquipmentProperty shoes = coat;
  shoes.type = EquipmentProperty::EquipmentType::Shoes;
  s->EquipEquipment(coat);
  s->EquipEquipment(shoes);
  s->EquipEquipment(std::nullopt);  // ignored
  // Percents of the pieces are summed before they become a factor: 50 + 50 gives 2.0 for health,
  // where multiplying 1.5 by 1.5 would give 2.25. Damage goes the same way, 20 + 20 to 1.4.
  EXPECT_FLOAT_EQ(s->GetTotalHealthMultiply(), 2.0f);
  EXPECT_FLOAT_EQ(s->GetTotalMoveSpeedMultiply(), 1.4f);
  EXPECT_FLOAT_EQ(s->GetTotalJumpSpeedIncreasePercent(), 1.2f);
  EXPECT_FLOAT_EQ(s->GetTotalDamageMultiplyPercent(), 1.4f);
  EXPECT_FLOAT_EQ(s->health->CurrentHealth(), 200);  // full health of the new maximum
  s->UnEquipEquipmentAll();
  EXPECT_FLOAT_EQ(s->GetTotalHealthMultiply(), 1.0f);
}

TEST_F(FighterTest, NearestEnemySkipsSelfDeadAndInactiveAndKeepsTheEarlierOnATie) {
  FighterSandbox::AddFloor(scene);
  SpiderController* me = Spawn({0, 0});
  SpiderController* left = Spawn({-50, 0});
  SpiderController* right = Spawn({50, 0});
  SpiderController* close = Spawn({20, 0});
  for (SpiderController* f : {me, left, right, close}) f->Freeze(false);  // exact positions for the tie
  Frames(2);
  me->RegisterEnemies({me, left, right});
  // Left and right are both 50 away, so the one registered first wins; the fighter itself, at
  // distance 0, is passed over.
  EXPECT_EQ(me->GetNearestEnemy(), left);
  close->health->dead = true;
  // Registering adds to the pool instead of replacing it. The three left are the fighter itself,
  // left and right; the query skips self although the pool holds it.
  me->RegisterEnemies({close});  // dead enemies are cleaned out at once
  EXPECT_EQ(me->GetPlayerPools().size(), 3u);
  left->gameObject().SetActive(false);
  EXPECT_EQ(me->GetNearestEnemy(), right);
}

TEST_F(FighterTest, FreezeMakesEveryBodyStaticUntilDeFreeze) {
  SpiderController* s = SettledOnFloor();
  s->Freeze(true);
  EXPECT_EQ(s->spiderParticle->freezeCount(), 1);
  for (auto& rb : s->rigids) EXPECT_EQ(rb->bodyType(), engine::RigidbodyType2D::Static);
  // A move order given while frozen must not shift the body at all, hence the exact comparison of
  // positions below.
  s->OnMove({1, 0});
  Vector2 before = s->GetPosition();
  Seconds(0.5f);
  EXPECT_EQ(s->GetPosition(), before);
  s->DeFreeze();
  for (auto& rb : s->rigids) EXPECT_EQ(rb->bodyType(), engine::RigidbodyType2D::Dynamic);
}

TEST_F(FighterTest, TeleportMovesOnceAndIgnoresARequestWhileRunning) {
  SpiderController* s = SettledOnFloor();
  s->Teleport({150, 20}, {0, 1}, {10, 10});
  s->Teleport({-300, 20}, {0, 1}, {10, 10});  // dropped
  EXPECT_TRUE(s->teleporting);
  EXPECT_TRUE(s->IsFreeze());
  Seconds(0.4f);
  // The first target was reached; had the second request been taken, x would be near -300.
  EXPECT_NEAR(s->GetPosition().x, 150, 1.0f);
  Seconds(0.8f);
  EXPECT_FALSE(s->teleporting);
  EXPECT_FALSE(s->IsFreeze());
  EXPECT_NEAR(s->health->transform().localScale().x, 1.0f, 1e-3f);  // grown back
  EXPECT_GT(s->GetPosition().x, 140);
}

TEST_F(FighterTest, NearestGroundIsTheClosestGroundPieceNotIgnored) {
  FighterSandbox::AddFloor(scene);
  SpiderController* s = Spawn({0, 0});
  s->Freeze(false);
  engine::GameObject* floor = scene.Find("Floor");
  auto* floorGround = floor->AddComponent<WorldGround>();
  engine::GameObject* block = FighterSandbox::AddGround(scene, "Block", {20, 10}, {10, 10});
  auto* blockGround = block->AddComponent<WorldGround>();
  FighterSandbox::AddGround(scene, "Plain", {0, 20}, {10, 4});  // nearer than the block, but no ground piece
  Frames(1);
  const engine::Vector2 p = s->GetPosition();
  EXPECT_EQ(s->GetNearestGround(p, 40, nullptr), floorGround);
  // With the floor ignored the block is next. The plain piece is closer but carries no
  // WorldGround, so it is never an answer.
  EXPECT_EQ(s->GetNearestGround(p, 40, floorGround), blockGround);
  EXPECT_EQ(s->GetNearestGround(p + engine::Vector2(0, 300), 40, nullptr), nullptr);
  EXPECT_EQ(s->GetStandingGround(), floorGround);
  EXPECT_NEAR(s->GetClosestPointGround().y, 0, 0.2f);
  s->transform().Find("Body")->SetPosition({0, 500});
  EXPECT_EQ(s->GetClosestPointGround(), s->GetPosition());  // no ground: the position itself
}
