/*
 * Checks the shop's rules without any screen: the tests set balances and levels in UserData, call
 * WeaponShop or OutfitShop, then compare the outcome with what is stored. A refusal must leave
 * balance, ownership and level as they were, so most tests read those back as well as the returned
 * ShopOutcome. The fixture writes a catalogue to a content folder, loads it and counts the coin
 * and gem flick events that a lack of money raises. Balances and catalogue are static state, which
 * is why the fixture prepares them again for each test.
 */
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/progression/OutfitShop.h"
#include "game/progression/WeaponShop.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using testing::ContentFixture;
using testing::DataTest;
using testing::WeaponJson;
using Type = WeaponParameterType;
using EquipmentType = EquipmentProperty::EquipmentType;

// The small catalogue (shop weapons 0-10 at 100 x (id + 1) coins, 0 and 1 owned from the start)
// plus a shop weapon sold for 20 gems (id 40).
class ShopRulesTest : public DataTest {
 protected:
  // The extra weapon file has to be written before LoadData reads the folder, or weapon 40 would
  // be absent from the catalogue.
  void SetUp() override {
    DataTest::SetUp();
    content.Write("weapons/w40.json", WeaponJson(40, "Shop", 20, "Gem"));
    GameData::LoadData(content.root());
    CountFlicks();
  }
  // Zeroes both counters and drops the held subscriptions before making new ones, so that it can
  // be called again in the middle of a test.
  void CountFlicks() {
    coinFlicks = gemFlicks = 0;
    flicks.clear();
    flicks.push_back(UserData::OnFlickCoin.Subscribe([this] { ++coinFlicks; }));
    flicks.push_back(UserData::OnFlickGem.Subscribe([this] { ++gemFlicks; }));
  }
  // Looks the weapon up afresh on each call, so no reference is kept across the catalogue reloads
  // in the purchase loop. The id must exist, because the result is dereferenced at once.
  static CatalogueWeapon& W(int id) { return *GameData::GetWeapon(id); }
  // Stored levels count from 0, while the texts show one more: a stored 7 reads "Lvl 8".
  static int DamageLevel(int id) { return W(id).identifier.GetLevelParameter(Type::Damage); }

  ContentFixture content;
  std::vector<engine::Subscription> flicks;
  int coinFlicks = 0, gemFlicks = 0;
};

TEST_F(ShopRulesTest, BuyingSpendsFirstAndUnlocksOnlyWhatWasPaid) {
  // One purchase attempt: the balances before it, the expected outcome, the balances after it and
  // the flicks of each currency's counter.
  struct Case {
    int weapon;
    int64_t coins, gems;
    bool ok;
    const char* message;
    int64_t coinsAfter, gemsAfter;
    int coinFlicks, gemFlicks;
  };
  const Case cases[] = {
      {4, 500, 0, true, "Unlocked\nWeapon 4", 0, 0, 0, 0},     // exactly the price
      {4, 499, 50, false, "Not enough coin!", 499, 50, 1, 0},  // one short: nothing changes
      {40, 10, 20, true, "Unlocked\nWeapon 40", 10, 0, 0, 0},  // gems pay a gem price
      {40, 5000, 19, false, "Not enough gem!", 5000, 19, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each row needs a fresh start: the first one buys weapon 4, which has to be locked again for
    // the second. The catalogue and the subscriptions are then set up anew as well.
    ResetAll();
    GameData::LoadData(content.root());
    CountFlicks();
    UserData::SetCoin(c.coins);
    UserData::SetGem(c.gems);
    ShopOutcome out = WeaponShop::Buy(W(c.weapon));
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(W(c.weapon).identifier.Unlocked(), c.ok);
    EXPECT_EQ(UserData::Coin(), c.coinsAfter);
    EXPECT_EQ(UserData::Gem(), c.gemsAfter);
    // A flick belongs to a refusal for lack of money, in the currency that fell short; a paid
    // purchase raises none.
    EXPECT_EQ(coinFlicks, c.coinFlicks);
    EXPECT_EQ(gemFlicks, c.gemFlicks);
  }
}

TEST_F(ShopRulesTest, TextsShowTheIconOfThePricesCurrency) {
  EXPECT_EQ(WeaponShop::PriceText(W(4)), "500 :coin");
  EXPECT_EQ(WeaponShop::BuyOkText(W(4)), "Buy\n-500 :coin");
  EXPECT_EQ(WeaponShop::PriceText(W(40)), "20 :gem");
  EXPECT_EQ(WeaponShop::BuyOkText(W(40)), "Buy\n-20 :gem");
  EXPECT_EQ(WeaponShop::BuyQuestion(W(4)), "Buy Weapon 4?");
  // A refund always pays coins, also for a gem weapon (the price counts as coins).
  EXPECT_EQ(WeaponShop::RefundText(W(40)), "+10 :coin");
}

TEST_F(ShopRulesTest, AnOwnedWeaponIsNotSoldTwice) {
  // Far more than the 200 coins weapon 1 costs, so the refusal cannot come from a lack of money.
  UserData::SetCoin(10000);
  ShopOutcome out = WeaponShop::Buy(W(1));
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(UserData::Coin(), 10000);
}

TEST_F(ShopRulesTest, RefundPaysHalfThePriceAndUpgradesAndMakesItBuyableAgain) {
  // Exactly enough for the whole sequence: 500 for the weapon, then 100 and 200 for two damage
  // levels.
  UserData::SetCoin(800);
  ASSERT_TRUE(WeaponShop::Buy(W(4)).ok);
  ASSERT_TRUE(WeaponShop::Upgrade(W(4), Type::Damage).ok);  // 100 coins
  ASSERT_TRUE(WeaponShop::Upgrade(W(4), Type::Damage).ok);  // 200 coins
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(WeaponShop::RefundQuestion(W(4)), "Refund Weapon 4\n+400 :coin");

  ShopOutcome out = WeaponShop::Refund(W(4));
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.message, "You got\n+400 :coin");  // (500 + 300) / 2
  EXPECT_EQ(UserData::Coin(), 400);
  EXPECT_FALSE(W(4).identifier.Unlocked());
  // The refund also clears the paid levels; otherwise buying the weapon again would bring back
  // upgrades whose refund was already paid out.
  EXPECT_EQ(DamageLevel(4), 0);
  UserData::SetCoin(500);
  EXPECT_TRUE(WeaponShop::Buy(W(4)).ok);
}

TEST_F(ShopRulesTest, TheEquippedAndTheLastOwnedWeaponAreNotTakenBack) {
  ASSERT_EQ(UserData::EquippingWeaponID(), 0);
  ShopOutcome equipped = WeaponShop::Refund(W(0));
  EXPECT_FALSE(equipped.ok);
  EXPECT_NE(equipped.message.find("equipped"), std::string::npos);
  EXPECT_TRUE(W(0).identifier.Unlocked());
  EXPECT_EQ(UserData::Coin(), 0);

  // Weapon 1 may go while 0 stays; then 0 is the last one and stays too, even unequipped.
  ASSERT_TRUE(WeaponShop::Refund(W(1)).ok);
  // Weapon 5 is not owned. Naming it as equipped lifts the equipped rule from weapon 0, so what
  // refuses the refund now is the rule about the last weapon.
  UserData::SetEquippingWeaponID(5);
  ShopOutcome last = WeaponShop::Refund(W(0));
  EXPECT_FALSE(last.ok);
  EXPECT_NE(last.message.find("last"), std::string::npos);
  EXPECT_EQ(UserData::GetOwnerWeaponList().size(), 1u);
  EXPECT_FALSE(WeaponShop::Refund(W(7)).ok);  // never owned
}

TEST_F(ShopRulesTest, EquippingNeedsOwnership) {
  EXPECT_FALSE(WeaponShop::Equip(W(4)).ok);
  EXPECT_EQ(UserData::EquippingWeaponID(), 0);
  EXPECT_TRUE(WeaponShop::Equip(W(1)).ok);
  EXPECT_EQ(UserData::EquippingWeaponID(), 1);
}

TEST_F(ShopRulesTest, AnUpgradeNeverPassesTheTopNorGoesUnpaid) {
  const WeaponParameter& damage = *WeaponShop::FindParameter(W(1), Type::Damage);
  // The top is stored as maxLevel - 1. With a maxLevel of 10 this stores 7, shown as level 8, and
  // leaves room for exactly two upgrades.
  W(1).identifier.SetLevelParameter(Type::Damage, damage.maxLevel - 3);
  UserData::SetCoin(100000);
  // Two confirmations asked at the same level and both answered: the second must check again.
  EXPECT_EQ(WeaponShop::UpgradeQuestion(W(1), damage), "Upgrade Weapon 1\nDamage\nLvl 8 :arrow Lvl 9");
  // A step costs 100 x (stored level + 1): 800 from stored level 7, then 900 from 8.
  EXPECT_EQ(WeaponShop::UpgradeOkText(W(1), damage), "Upgrade\n-800 :coin");
  ShopOutcome first = WeaponShop::Upgrade(W(1), Type::Damage);
  EXPECT_EQ(first.message, "Weapon 1\nDamage: Level 9");
  ShopOutcome second = WeaponShop::Upgrade(W(1), Type::Damage);
  EXPECT_EQ(second.message, "Weapon 1\nDamage: Level 10");
  const int64_t atTop = UserData::Coin();
  EXPECT_EQ(atTop, 100000 - 800 - 900);
  EXPECT_FALSE(WeaponShop::CanRaise(W(1), damage));
  EXPECT_FALSE(WeaponShop::Upgrade(W(1), Type::Damage).ok);
  // The identifier's own upgrade call refuses at the top too, so the limit holds even when the
  // shop's check is bypassed.
  EXPECT_FALSE(W(1).identifier.UpgradeParameter(damage));
  EXPECT_EQ(DamageLevel(1), damage.maxLevel - 1);
  EXPECT_EQ(UserData::Coin(), atTop);

  // A level stored beyond the top (a hand-edited store) reads as the top.
  W(1).identifier.SetLevelParameter(Type::Damage, 40);
  EXPECT_EQ(WeaponShop::Level(W(1), damage), damage.maxLevel - 1);
  EXPECT_FALSE(WeaponShop::Upgrade(W(1), Type::Damage).ok);
}

TEST_F(ShopRulesTest, UpgradesAreRefusedWithoutCoinsOwnershipOrLevels) {
  // One coin short of the first upgrade, which costs 100.
  UserData::SetCoin(99);
  ShopOutcome poor = WeaponShop::Upgrade(W(1), Type::Damage);
  EXPECT_EQ(poor.message, WeaponShop::kNotEnoughCoin);
  EXPECT_EQ(coinFlicks, 1);
  // With plenty of coins, the next three refusals must come from ownership and from the weapon's
  // parameters, and none of them may charge.
  UserData::SetCoin(100000);
  EXPECT_FALSE(WeaponShop::Upgrade(W(4), Type::Damage).ok);  // not owned
  EXPECT_FALSE(WeaponShop::Upgrade(W(1), Type::Ammo).ok);    // not upgradable
  EXPECT_FALSE(WeaponShop::Upgrade(W(1), Type::Recoil).ok);  // not a parameter of it
  EXPECT_EQ(UserData::Coin(), 100000);
  EXPECT_EQ(DamageLevel(1), 0);
  EXPECT_EQ(DamageLevel(4), 0);
}

TEST_F(ShopRulesTest, OutfitPiecesAreBoughtOnlyWhenPaidAndOnlyFromTheShop) {
  UserData::SetCoin(500);
  ShopOutcome coat = OutfitShop::Buy(EquipmentType::Coat, 1);
  EXPECT_TRUE(coat.ok);
  EXPECT_EQ(coat.message, "Unlocked\nPiece 1");
  EXPECT_TRUE(UserData::IsHasEquipment(EquipmentType::Coat, 1));
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_FALSE(OutfitShop::Buy(EquipmentType::Coat, 1).ok);  // owned already

  // One gem below the price. Unlike the weapon shop, this refusal carries an empty message, and
  // the flick count shows that the player was still told.
  UserData::SetGem(9);
  ShopOutcome hat = OutfitShop::Buy(EquipmentType::Hat, 2);  // 10 gems
  EXPECT_FALSE(hat.ok);
  EXPECT_EQ(hat.message, "");  // the gem counter flashes; no box
  EXPECT_EQ(gemFlicks, 1);
  EXPECT_EQ(UserData::Gem(), 9);
  EXPECT_FALSE(UserData::IsHasEquipment(EquipmentType::Hat, 2));

  EXPECT_FALSE(OutfitShop::Buy(EquipmentType::Hat, 100).ok);  // VIP: everyone owns it
  EXPECT_FALSE(OutfitShop::Buy(EquipmentType::Hat, -1).ok);   // the empty slot
  EXPECT_TRUE(OutfitShop::Equip(EquipmentType::Coat, 1).ok);
  EXPECT_EQ(UserData::EquippingCoatID(), 1);
  EXPECT_FALSE(OutfitShop::Equip(EquipmentType::Hat, 2).ok);
  // The bonus is shown as a whole percentage: 5.4 becomes 5.
  EXPECT_EQ(OutfitShop::BonusText(5.4f), "+5%");
}

}  // namespace
}  // namespace game
