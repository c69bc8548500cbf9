/*
 * Follows pick-up items from their first second to their removal: being taken, being refused,
 * expiring, and dissolving when too many lie about. The usual path is to spawn an item above a
 * fighter, wait out its first second and then hold it on the body, because only a touch begun
 * after that second counts. Effects are read from the fighter's health, its pick-up count and the
 * trail it leaves. The freeze item is tested in a whole match scene, since it acts on the other
 * fighters there.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/InGameItem.h"
#include "game/arena/SpawnItem.h"
#include "game/arena/SpeedUpTrail.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderPart.h"
#include "game/match/GameController.h"
#include "game/scenarios/MatchDriver.h"
#include "game/templates/ItemTemplates.h"
#include "tests/game/fighter/FighterTestScene.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;

// A floor, fighters from the real template and the item templates in a registry of the test's
// own (the process-wide one is left as it was).
struct ItemTest : ::testing::Test {
  FighterTest::Settings settings;
  // Declared before the scene, which is given a pointer to it: members are destroyed in reverse
  // order, so the registry outlives the scene.
  engine::TemplateRegistry registry = WithItems();
  engine::Scene scene{"Items", &registry};

  static engine::TemplateRegistry WithItems() {
    engine::TemplateRegistry r = engine::TemplateRegistry::Global();
    RegisterItemTemplates(r);
    return r;
  }
  ItemTest() { FighterSandbox::AddFloor(scene); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
  // Adding a half rounds to the nearest frame: 1.1 s gives 66 even if the product falls just short
  // of it.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  SpiderController* Fighter(float x, bool canTake) {
    SpiderController* f = FighterSandbox::SpawnFighter(scene, {x, 0});
    EXPECT_NE(f, nullptr);
    f->canTakeItem = canTake;
    return f;
  }
  template <class T = InGameItem>
  engine::Ref<T> Make(const std::string& name, Vector2 at, ItemType type = ItemType::Heal) {
    // The kind travels as its number, which is how the template reads it.
    GameObject* o = scene.Instantiate(name, engine::Json{{"type", static_cast<int>(type)}}, at, 0.0f);
    return o ? o->GetComponent<T>() : nullptr;
  }
  engine::Ref<InGameItem> Item(ItemType type, Vector2 at) { return Make(kInGameItemTemplate, at, type); }
  /// Past its first second, the item is brought onto the fighter's body for a few steps.
  void BringOnto(engine::Component* item, SpiderController* f, int frames = 4) {
    // item is a plain pointer and does not notice a removal, so frames must stay well below the
    // two seconds a dissolve lasts.
    for (int i = 0; i < frames && item; ++i) {
      // Set again before each tick, because the body moves between steps.
      item->transform().SetPosition(f->GetPosition());
      Frames(1);
    }
  }
  // 40 units over the body keeps a waiting item out of the fighter's reach.
  static Vector2 Above(SpiderController* f) { return f->GetPosition() + Vector2{0, 40}; }
};

TEST_F(ItemTest, ATouchInTheFirstSecondTakesNothingAndOnlyATouchBegunLaterTakesItOnce) {
  SpiderController* f = Fighter(0, true);
  Seconds(1.0f);
  // At half health a heal is visible; at full health it would change nothing.
  f->RestoreHealth(50.0f);
  engine::Ref<InGameItem> item = Item(ItemType::Heal, f->GetPosition());  // touching from the start
  ASSERT_TRUE(item);
  Seconds(1.5f);
  EXPECT_FALSE(item->taken()) << "the touch began while it was fading in";
  // The item has become takeable by now, yet the contact that simply went on did not take it. What
  // counts is the moment a touch begins.
  EXPECT_TRUE(item->_canTake);
  EXPECT_NEAR(f->GetHealthPercent(), 50.0f, 0.01f);

  // Two frames apart end the old touch, so that the next contact is a new one.
  item->transform().SetPosition(Above(f));
  Frames(2);
  BringOnto(item.get(), f);  // several limbs begin to touch in the same step
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->taken());
  EXPECT_NEAR(f->GetHealthPercent(), 100.0f, 0.01f);
  EXPECT_FLOAT_EQ(f->stat->pickupItem, 1.0f) << "one taker, once";
  Seconds(2.1f);
  EXPECT_FALSE(item) << "dissolved and removed 2 s after it was taken";
}

TEST_F(ItemTest, AFighterThatMayNotTakeItemsPassesThroughButThePlainMarkerDissolvesUnderIt) {
  SpiderController* enemy = Fighter(0, false);
  Seconds(1.0f);
  enemy->RestoreHealth(50.0f);
  engine::Ref<InGameItem> item = Item(ItemType::Heal, Above(enemy));
  // Kept 20 units beside the item, so that the two start apart.
  engine::Ref<SpawnItem> marker = Make<SpawnItem>(kSpawnItemTemplate, Above(enemy) + Vector2{20, 0});
  ASSERT_TRUE(item && marker);
  Seconds(1.1f);
  BringOnto(item.get(), enemy);
  BringOnto(marker.get(), enemy);
  EXPECT_FALSE(item->taken());
  EXPECT_TRUE(item->_canTake) << "still there for the player";
  EXPECT_NEAR(enemy->GetHealthPercent(), 50.0f, 0.01f);
  // Cleared by the touch although this fighter may not take items: the marker does not ask for
  // that permission.
  EXPECT_FALSE(marker->canTake);
  // Long enough for a two-second dissolve, so the item too would be gone if its touch had counted.
  Seconds(2.1f);
  EXPECT_TRUE(item);
  EXPECT_FALSE(marker) << "any fighter makes the marker dissolve";
  EXPECT_NEAR(enemy->GetHealthPercent(), 50.0f, 0.01f) << "and it does nothing to it";
}

TEST_F(ItemTest, ADeadFightersFlyingLimbsTakeNothing) {
  SpiderController* f = Fighter(0, true);
  Seconds(1.0f);
  engine::Ref<InGameItem> item = Item(ItemType::Heal, Above(f));
  MatchDriver::Kill(f, nullptr);
  Seconds(1.1f);
  ASSERT_TRUE(f->IsDead());
  auto* limb = f->GetComponentInChildren<SpiderPart>(true);
  ASSERT_NE(limb, nullptr);
  // The fighter was created with permission to take items, so the refusal must come from its
  // death.
  EXPECT_FALSE(limb->CanTakeItem());
  for (int i = 0; i < 20 && item; ++i) {  // the item follows a limb as it flies
    item->transform().SetPosition(limb->transform().position());
    Frames(1);
  }
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->taken());
  // Goes round the touch entirely: the fighter has to refuse by itself, not only through its
  // limbs.
  f->TakeItem(ItemType::Heal);  // nor straight to the fighter
  EXPECT_FLOAT_EQ(f->health->CurrentHealth(), 0.0f) << "a corpse is not healed back to full";
  EXPECT_FLOAT_EQ(f->stat->pickupItem, 0.0f);
}

TEST_F(ItemTest, UntakenItemsExpireAndTheOldestDissolveFirstPastTheCap) {
  SpiderController* f = Fighter(0, true);
  // All three items lie at least 160 units from the fighter, so none is taken while they age. They
  // are spawned half a second apart, which settles their order: a, b, c.
  engine::Ref<InGameItem> a = Item(ItemType::Heal, {-160, 30});
  Seconds(0.5f);
  engine::Ref<InGameItem> b = Item(ItemType::Heal, {160, 30});
  Seconds(0.5f);
  engine::Ref<InGameItem> c = Item(ItemType::Heal, {200, 30});
  c->lifeTime = 2.0f;
  // Three items against a cap of two, so one has to go, and the return value counts those sent off
  // by this call.
  EXPECT_EQ(InGameItem::DissolveOldest(scene, 2), 1);
  EXPECT_TRUE(a->dissolving());
  EXPECT_FALSE(b->dissolving() || c->dissolving());
  EXPECT_EQ(InGameItem::DissolveOldest(scene, 2), 0) << "one on its way out no longer counts";

  // By then a has finished its two-second dissolve. c is 3.3 s old, 0.3 s past its end and still
  // present to be touched, while b at 3.8 s keeps its longer default life.
  Seconds(3.3f);
  EXPECT_FALSE(a);
  ASSERT_TRUE(b && c);
  EXPECT_TRUE(c->dissolving()) << "its first second and its two seconds of life are over";
  EXPECT_FALSE(b->dissolving());
  f->RestoreHealth(50.0f);
  BringOnto(c.get(), f);
  EXPECT_NEAR(f->GetHealthPercent(), 50.0f, 0.01f) << "a dissolving item cannot be taken";
}

TEST_F(ItemTest, EachKindShowsItsOwnPictureAndABadKindIsReportedAndHeals) {
  // Equal names collapse in a set, so reaching the full number of kinds proves that no two share a
  // picture.
  std::set<std::string> shapes;
  for (int t = 0; t < kItemTypeCount; ++t) {
    engine::Ref<InGameItem> item = Item(static_cast<ItemType>(t), {0, 40});
    ASSERT_TRUE(item && item->_renderer);
    EXPECT_EQ(static_cast<int>(item->type), t);
    const std::string& shape = item->_renderer->sprite.shape;
    EXPECT_NE(engine::ShapeLibrary::Find(shape), nullptr) << shape;
    shapes.insert(shape);
  }
  EXPECT_EQ(shapes.size(), static_cast<size_t>(kItemTypeCount));

  // Capturing starts after the good items are built, so the single line expected below belongs to
  // the bad one.
  engine::Log::Capture log;
  GameObject* bad = scene.Instantiate(kInGameItemTemplate, engine::Json{{"type", 9}}, {0, 40}, 0.0f);
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->GetComponent<InGameItem>()->type, ItemType::Heal);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("type"));
}

TEST_F(ItemTest, ASpeedItemLeavesOneStreakOnItsTakerForAsLongAsTheSpeedUpLasts) {
  SpiderController* f = Fighter(0, true);
  Seconds(1.0f);
  for (int i = 0; i < 2; ++i) {  // a second speed item during the first
    engine::Ref<InGameItem> item = Item(ItemType::MoveSpeed, Above(f));
    Seconds(1.1f);
    BringOnto(item.get(), f);
    ASSERT_TRUE(item && item->taken());
  }
  std::vector<SpeedUpTrail*> trails = scene.FindObjectsOfType<SpeedUpTrail>();
  // The second item must reuse the running streak and not add another.
  ASSERT_EQ(trails.size(), 1u);
  engine::Ref<SpeedUpTrail> trail = trails[0];
  EXPECT_EQ(trail->spider.get(), f);
  Seconds(0.5f);
  EXPECT_LT(Vector2::Distance(trail->transform().position(), f->GetPosition()), 1.0f)
      << "it follows the body";
  // Adds up to about 11.2 s since the first pick-up: 1.2 for the second round of the loop, then
  // 0.5 and 9.5.
  Seconds(9.5f);  // the speed-up ends 10 s after the first item
  EXPECT_FALSE(trail);
  EXPECT_FLOAT_EQ(f->movementForceMultipliByTakeItem, 1.0f);
}

TEST(ItemsInAMatch, ThePlayersFreezeItemFreezesEveryEnemyForFiveSeconds) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  SpiderController* near = m.Enemy(80);
  SpiderController* far = m.Enemy(-80);
  m.Frames(2);
  SpiderController* p = m.game().player.get();
  ASSERT_TRUE(p && near && far);
  p->TakeItem(ItemType::Freeze);
  EXPECT_TRUE(near->IsFreeze());
  EXPECT_TRUE(far->IsFreeze());
  EXPECT_FALSE(p->IsFreeze());
  // Five seconds are 300 frames; six more keep the check off the exact edge.
  m.Frames(5 * 60 + 6);
  EXPECT_FALSE(near->IsFreeze());
  EXPECT_FALSE(far->IsFreeze());

  // A fighter made for the player again (a revival) brings the freeze with it.
  SpiderController* again = m.game().SpawnPlayer(p->GetPosition());
  // Gives the new fighter two ticks to start before it takes an item.
  m.Frames(2);
  ASSERT_NE(again, nullptr);
  again->TakeItem(ItemType::Freeze);
  EXPECT_TRUE(near->IsFreeze());
}

}  // namespace
}  // namespace game::testing
