/*
 * Runs the static profile accessors of UserData against the store given by the fixture: balances,
 * worn and owned items, battle pass progress and the shuffled map deals. Tests change the profile
 * through UserData or plant raw entries, then compare the stored text, the value read back and the
 * number of events raised. Ownership and deals also depend on the catalogue, so LoadCatalogue has
 * to run before them. Event counts start when an EventCounter is built, which makes its place in a
 * test part of what is checked.
 */
#include <set>

#include "engine/core/Log.h"
#include "engine/store/DataDir.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using testing::ContentFixture;
using testing::DataTest;
using testing::TempDir;
using EquipmentType = EquipmentProperty::EquipmentType;

constexpr EquipmentType kTypes[] = {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves,
                                    EquipmentType::Shoes};

// Counts how often each profile event fires.
struct EventCounter {
  int coin = 0, gem = 0, weapon = 0, equip = 0, unlock = 0, battlePass = 0, showDamage = 0, vibration = 0,
      flickCoin = 0, flickGem = 0;
  // The handlers capture this, so the subscriptions are kept beside the counts, and a counter must
  // not be copied or moved once it is built.
  std::vector<engine::Subscription> subs;
  EventCounter() {
    subs.push_back(UserData::OnCoinChange.Subscribe([this] { ++coin; }));
    subs.push_back(UserData::OnGemChange.Subscribe([this] { ++gem; }));
    subs.push_back(UserData::OnEquipWeapon.Subscribe([this] { ++weapon; }));
    subs.push_back(UserData::onEquipEquipment.Subscribe([this](EquipmentType, int) { ++equip; }));
    subs.push_back(UserData::OnUnlockEquipment.Subscribe([this] { ++unlock; }));
    subs.push_back(UserData::OnBattlePassPointChange.Subscribe([this] { ++battlePass; }));
    subs.push_back(UserData::onShowDamageChange.Subscribe([this] { ++showDamage; }));
    subs.push_back(UserData::onVibrationChange.Subscribe([this] { ++vibration; }));
    subs.push_back(UserData::OnFlickCoin.Subscribe([this] { ++flickCoin; }));
    subs.push_back(UserData::OnFlickGem.Subscribe([this] { ++flickGem; }));
  }
  // Comparing the sum as well as the single counts catches an event that was raised where none was
  // expected.
  int total() const {
    return coin + gem + weapon + equip + unlock + battlePass + showDamage + vibration + flickCoin + flickGem;
  }
};

class UserDataTest : public DataTest {
 protected:
  // Called by each test that needs it rather than during set-up, because the test of an empty deal
  // depends on no catalogue having been loaded.
  void LoadCatalogue() { GameData::LoadContent(content.root()); }
  ContentFixture content;
};

TEST_F(UserDataTest, AFreshProfileReadsTheDefaults) {
  LoadCatalogue();
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(UserData::Gem(), 0);
  EXPECT_EQ(UserData::CurrentLevel(), 1);
  EXPECT_EQ(UserData::EquippingWeaponID(), 0);
  for (auto type : kTypes) {
    // Nothing worn reads as -1 for outfit pieces, whereas the weapon id above defaults to 0.
    EXPECT_EQ(UserData::EquippingEquipmentID(type), -1);
    EXPECT_EQ(UserData::GetUnlockedEquipmentsId(type), std::vector<int>{});
  }
  EXPECT_EQ(UserData::BattlePassPoint(), 0);
  EXPECT_EQ(UserData::BattlePassLevel(), 0);
  EXPECT_FALSE(UserData::ShowDamage());
  EXPECT_FALSE(UserData::Vibration());
  EXPECT_EQ(UserData::BattlePassUpgradeDateTime(), DateTime(1970, 1, 1));
  EXPECT_TRUE(UserData::GetOwnerWeaponList().empty());
  EXPECT_TRUE(Store().Keys().empty());  // reading writes nothing
}

TEST_F(UserDataTest, SettersWriteAtOnceAndRaiseTheirEventAfterTheWrite) {
  EventCounter events;
  int64_t seenInHandler = -1;
  // The handler reads the balance through the getter. It can see 5000000000 only if the store was
  // written before the event was raised; the amount also needs more than 32 bits.
  auto sub = UserData::OnCoinChange.Subscribe([&] { seenInHandler = UserData::Coin(); });

  UserData::SetCoin(5000000000);
  EXPECT_EQ(Store().GetString("Coin"), "5000000000");
  EXPECT_EQ(seenInHandler, 5000000000);
  UserData::SetGem(-3);
  UserData::SetEquippingWeaponID(4);
  UserData::SetEquippingCoatID(1);
  UserData::SetBattlePassPoint(250);
  UserData::SetShowDamage(true);
  UserData::SetVibration(true);
  UserData::SetCurrentLevel(12);

  EXPECT_EQ(Store().GetString("Gem"), "-3");
  EXPECT_EQ(Store().GetInt("EquippingWeaponID"), 4);
  EXPECT_EQ(Store().GetInt("EquippingCoatID"), 1);
  EXPECT_EQ(Store().GetInt("ShowDamage"), 1);
  EXPECT_EQ(Store().GetInt("CurrentLevel"), 12);
  EXPECT_EQ(events.coin, 1);
  EXPECT_EQ(events.gem, 1);
  EXPECT_EQ(events.weapon, 1);
  EXPECT_EQ(events.equip, 1);
  EXPECT_EQ(events.battlePass, 1);
  EXPECT_EQ(events.showDamage, 1);
  EXPECT_EQ(events.vibration, 1);
  EXPECT_EQ(events.total(), 7);  // the level setter raises nothing
}

TEST_F(UserDataTest, BattlePassPointsReadClampedAndLevelsStopAt29) {
  // A level is a full hundred points: 2899 gives 28 and 2900 gives 29. Points read within 0 to
  // 4900, and the level stays at 29 from 2900 up, so 5000 reads as 4900 points at level 29.
  struct Case {
    int stored, points, level;
  } cases[] = {{0, 0, 0},        {99, 99, 0},      {100, 100, 1},    {2899, 2899, 28},
               {2900, 2900, 29}, {4900, 4900, 29}, {5000, 4900, 29}, {-50, 0, 0}};
  for (const auto& c : cases) {
    UserData::SetBattlePassPoint(c.stored);
    EXPECT_EQ(Store().GetInt("BattlePassPoint"), c.stored);  // stored unclamped
    EXPECT_EQ(UserData::BattlePassPoint(), c.points) << c.stored;
    EXPECT_EQ(UserData::BattlePassLevel(), c.level) << c.stored;
  }
}

TEST_F(UserDataTest, ChecksAndSpendsTouchTheBalanceOnlyWhenItCovers) {
  struct Case {
    const char* name;
    Currency price;
    // Both balances are set in every row, so a spend that touches the wrong currency shows up in
    // the other one.
    int64_t coin, gem;  // balances before
    bool ok;
    int64_t coinAfter, gemAfter;
    // The change events are totals for the check and the spend together, while the flicks are per
    // call and are doubled when compared.
    int coinEvents, gemEvents, coinFlicks, gemFlicks;
  } cases[] = {
      {"coins short by one", {Currency::CurrencyType::Coin, 100}, 99, 0, false, 99, 0, 0, 0, 1, 0},
      {"coins exact", {Currency::CurrencyType::Coin, 100}, 100, 0, true, 0, 0, 1, 0, 0, 0},
      {"gems enough", {Currency::CurrencyType::Gem, 20}, 0, 50, true, 0, 30, 0, 1, 0, 0},
      {"gems short", {Currency::CurrencyType::Gem, 20}, 1000, 19, false, 1000, 19, 0, 0, 0, 1},
      {"above 32 bits",
       {Currency::CurrencyType::Coin, 4000000000},
       5000000000,
       0,
       true,
       1000000000,
       0,
       1,
       0,
       0,
       0},
      {"unknown currency",
       {static_cast<Currency::CurrencyType>(7), 1},
       100,
       100,
       false,
       100,
       100,
       0,
       0,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UserData::SetCoin(c.coin);
    UserData::SetGem(c.gem);
    // Built after the balances are set, since SetCoin and SetGem raise change events of their own
    // that would spoil the counts.
    EventCounter events;
    // The check comes first and must leave the balance alone, or the spend after it would start
    // from less. With 50 gems and a price of 20, the two calls together leave 30 and raise one gem
    // event.
    EXPECT_EQ(UserData::CheckPrice(c.price), c.ok);
    EXPECT_EQ(UserData::CheckPriceAndSpent(c.price), c.ok);
    EXPECT_EQ(UserData::Coin(), c.coinAfter);
    EXPECT_EQ(UserData::Gem(), c.gemAfter);
    EXPECT_EQ(events.coin, c.coinEvents);
    EXPECT_EQ(events.gem, c.gemEvents);
    EXPECT_EQ(events.flickCoin, c.coinFlicks * 2);  // once for the check, once for the spend
    EXPECT_EQ(events.flickGem, c.gemFlicks * 2);
  }
}

TEST_F(UserDataTest, EarningAddsToTheBalanceOfItsCurrencyOnly) {
  UserData::SetCoin(10);
  UserData::EarnCurrency({Currency::CurrencyType::Coin, 5});
  UserData::EarnCurrency({Currency::CurrencyType::Gem, 3});
  // Starts counting after the two valid earnings, so the expected total of 0 speaks for the
  // unknown currency alone: no balance changes and no event fires.
  EventCounter events;
  UserData::EarnCurrency({static_cast<Currency::CurrencyType>(2), 1000});
  EXPECT_EQ(UserData::Coin(), 15);
  EXPECT_EQ(UserData::Gem(), 3);
  EXPECT_EQ(events.total(), 0);
}

TEST_F(UserDataTest, OutfitOwnershipCountsVipPiecesAndTheOwnedList) {
  LoadCatalogue();
  EventCounter events;
  UserData::UnlockEquipment(EquipmentType::Hat, 5);
  // Unlocking a piece twice keeps a single entry in the list but raises the event both times.
  UserData::UnlockEquipment(EquipmentType::Hat, 5);
  EXPECT_EQ(Store().GetString("UnlockedHats"), "5,");
  EXPECT_EQ(events.unlock, 2);
  // New ids go to the end, so the list keeps the order of unlocking and is not sorted.
  UserData::UnlockEquipment(EquipmentType::Hat, 1);
  EXPECT_EQ(Store().GetString("UnlockedHats"), "5,1,");
  UserData::UnlockEquipment(static_cast<EquipmentType>(9), 1);  // no list, but still announced
  EXPECT_EQ(events.unlock, 4);
  // An unknown type gives a result that tests false, which differs from the empty list a known
  // type gives on a fresh profile.
  EXPECT_FALSE(UserData::GetUnlockedEquipmentsId(static_cast<EquipmentType>(9)));

  struct Case {
    EquipmentType type;
    int id;
    bool owned;
  } cases[] = {
      {EquipmentType::Hat, 1, true},      // owned shop piece
      {EquipmentType::Hat, 5, false},     // in the list, but the catalogue has no hat 5
      {EquipmentType::Hat, 2, false},     // in the catalogue, not bought
      {EquipmentType::Coat, 1, false},    // owned lists are per type
      {EquipmentType::Shoes, 100, true},  // VIP pieces are everyone's
      {EquipmentType::Hat, -1, false},
  };
  // A piece counts as owned when the catalogue has it and it is either VIP or in the list of its
  // own type. Hat 1 passes, hat 5 fails on the catalogue, and coat 1 fails because the unlock was
  // for a hat.
  for (const auto& c : cases)
    EXPECT_EQ(UserData::IsHasEquipment(c.type, c.id), c.owned) << static_cast<int>(c.type) << " " << c.id;

  // The worn piece reads -1 while it is not owned; the stored id is left alone.
  UserData::SetEquippingHatID(2);
  EXPECT_EQ(UserData::EquippingHatID(), -1);
  EXPECT_EQ(Store().GetInt("EquippingHatID"), 2);
  // Ownership is checked on each read, so the id stored earlier shows up as soon as the hat is
  // unlocked, without being set again.
  UserData::UnlockEquipment(EquipmentType::Hat, 2);
  EXPECT_EQ(UserData::EquippingHatID(), 2);
  // A VIP piece can be worn without any unlock.
  UserData::SetEquippingShoesID(100);
  EXPECT_EQ(UserData::EquippingShoesID(), 100);
}

TEST_F(UserDataTest, WeaponOwnershipGoesThroughTheCatalogueEntries) {
  LoadCatalogue();
  int unlocked = 0;
  // Listens to the entry of weapon 20 alone, so unlocking weapon 3 must not raise this count.
  auto sub = GameData::GetWeapon(20)->identifier.onUnlock.Subscribe([&] { ++unlocked; });
  UserData::UnlockWeapon(20);
  UserData::UnlockWeapon(3);
  UserData::UnlockWeapon(999);  // not in the catalogue: nothing
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(Store().GetInt("Weapon20_Unlocked"), 1);
  EXPECT_FALSE(Store().HasKey("Weapon999_Unlocked"));
  auto owned = UserData::GetOwnerWeaponList();
  // Asserted rather than expected, because the lines below index the list and would read past its
  // end if it were shorter.
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0]->identifier.weaponId, 3);  // catalogue order: shop before battle pass
  EXPECT_EQ(owned[1]->identifier.weaponId, 20);
}

TEST_F(UserDataTest, DealsGiveEveryIdOnceBeforeRepeatingAcrossRestarts) {
  LoadCatalogue();
  TempDir dir;
  // Replaces the fixture's store with one backed by a file, so that the pool can be opened again
  // from disk halfway through a cycle.
  engine::PreferenceStore::SetCurrent(engine::OpenStoreIn(dir.path()));
  struct Deal {
    const char* name;
    int (*draw)();
    std::set<int> ids;
  } deals[] = {
      {"easy", &UserData::GetRandomEasyMapId, {1, 2, 4, 5}},
      {"full", &UserData::GetRandomMapId, {0, 1, 2, 3, 4, 5}},
      {"style", &UserData::GetRandomMapStyleId, {0, 1, 2, 3, 4}},
  };
  for (auto& deal : deals) {
    SCOPED_TRACE(deal.name);
    // Later cycles begin with the pool used up by the one before, so they check the refill as well
    // as the first fill.
    for (int cycle = 0; cycle < 3; ++cycle) {
      std::set<int> dealt;
      for (size_t i = 0; i < deal.ids.size(); ++i) {
        // Restart the program in the middle of every cycle: the pool lives in the store file.
        if (i == 2) engine::PreferenceStore::SetCurrent(engine::OpenStoreIn(dir.path()));
        dealt.insert(deal.draw());
      }
      // There are exactly as many draws as ids, so the sets can match only if no id came twice.
      // For the easy maps, four draws must give 1, 2, 4 and 5 in some order.
      EXPECT_EQ(dealt, deal.ids) << "cycle " << cycle;
    }
  }
}

TEST_F(UserDataTest, DealPoolsOfBlanksOrBadTextAreRefilled) {
  LoadCatalogue();
  // None of these texts holds a readable id, so each must act like an empty pool and be filled
  // again before the draw.
  for (const char* stored : {"", "_ _ _", "   ", "x_y_"}) {
    Store().SetString("EasyMapLeft", stored);
    int id = UserData::GetRandomEasyMapId();
    EXPECT_TRUE(id == 1 || id == 2 || id == 4 || id == 5) << stored;
    // Four easy maps were put in and one was dealt, which leaves three.
    EXPECT_EQ(UserData::EasyMapLeft().size(), 3u) << stored;
    EXPECT_EQ(Store().GetString("EasyMapLeft").back(), '_');
  }
  // With one id left the draw is certain. It leaves an empty text behind: the refill waits for the
  // next draw instead of following the last one.
  Store().SetString("StyleLeft", "3_");
  EXPECT_EQ(UserData::GetRandomMapStyleId(), 3);
  EXPECT_EQ(Store().GetString("StyleLeft"), "");
}

TEST_F(UserDataTest, ADealWithNothingToDealGivesMinusOne) {
  // The capture has to exist before the draw, or the message would be logged unseen.
  engine::Log::Capture log;
  EXPECT_EQ(UserData::GetRandomMapId(), -1);  // no catalogue loaded
  EXPECT_TRUE(log.Contains("nothing to deal"));
}

TEST_F(UserDataTest, StoredValuesBeyondWhatTheGamePlaysReadWithinRange) {
  struct Case {
    const char* key;
    int stored;
    int level;
  } cases[] = {
      {"CurrentLevel", 2147483647, UserData::kMaxLevel}, {"CurrentLevel", 0, 1}, {"CurrentLevel", -5, 1}};
  for (const Case& c : cases) {
    // Written straight to the store, past the setter, to show that the limits are applied on
    // reading.
    Store().SetInt(c.key, c.stored);
    EXPECT_EQ(UserData::CurrentLevel(), c.level) << c.stored;
  }
  UserData::SetCurrentLevel(UserData::kMaxLevel);
  UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);  // a win at the top does not overflow
  EXPECT_EQ(UserData::CurrentLevel(), UserData::kMaxLevel);

  // Negative balances can be stored, as SetGem(-3) shows in an earlier test, but they read as 0.
  Store().SetString("Coin", "-500");
  Store().SetString("Gem", "-1");
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(UserData::Gem(), 0);
}

}  // namespace
}  // namespace game
