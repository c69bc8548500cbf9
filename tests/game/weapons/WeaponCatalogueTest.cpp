/*
 * Checks how a weapon's upgrade level becomes a parameter value, an upgrade price and a refund.
 * The WeaponParameter tests use single records from Param and clear GameData first, since
 * GetParameter falls back on its curves when no curve is passed. The CatalogueWeaponTest cases go
 * through a whole weapon, whose identifier keeps ownership and levels in the store while its
 * property lists the parameters; the refund needs both.
 */
#include <cmath>
#include <set>

#include "engine/core/AnimationCurve.h"
#include "game/weapons/CatalogueWeapon.h"
#include "game/weapons/WeaponParameter.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using testing::DataTest;
using T = WeaponParameterType;

// The defaults give round steps: 10 levels run from 0 to 9, and the price rises by 100 a step,
// from 100 at step 0 to 900 at step 8.
WeaponParameter Param(T type, float base, float max, int levels = 10, float basePrice = 100,
                      float maxPrice = 900) {
  WeaponParameter p;
  p.type = type;
  p.baseValue = base;
  p.maxValue = max;
  p.maxLevel = levels;
  p.baseUpgradeConsume = basePrice;
  p.maxUpgradeConsume = maxPrice;
  return p;
}

TEST(WeaponParameter, ValuesAndPricesFollowTheStraightLineWithoutCurves) {
  GameData::Clear();  // the straight line: no catalogue curves left by earlier tests
  WeaponParameter p = Param(T::Damage, 10, 100);
  struct Case {
    int level;
    float value;
  } values[] = {{0, 10}, {9, 100}, {4, 50}, {12, 100}, {-3, 10}};
  // Level 4 gives 10 + 90 * 4 / 9 = 50. Levels beyond the ends are held there: 12 reads as 9 and
  // -3 as 0.
  for (const auto& c : values) EXPECT_FLOAT_EQ(p.GetParameter(c.level, nullptr), c.value) << c.level;

  struct PriceCase {
    int level;
    float price;
  } prices[] = {{0, 100}, {4, 500}, {8, 900}, {-2, 100}};
  // A price belongs to the step that leaves its level, so this line has 8 parts where the value
  // line has 9: step 4 costs 100 + 800 * 4 / 8 = 500.
  for (const auto& c : prices) EXPECT_FLOAT_EQ(p.GetUpgradeConsume(c.level, nullptr), c.price) << c.level;
  // The steps leaving levels 0, 1 and 2: 100 + 200 + 300.
  EXPECT_EQ(p.GetTotalCoinUse(3), 600);
  EXPECT_EQ(p.GetTotalCoinUse(0), 0);
  EXPECT_FLOAT_EQ(p.additiveValue(), 90);
  EXPECT_FLOAT_EQ(p.additiveUpgradeConsume(), 800);
}

TEST(WeaponParameter, CurvesShapeValuesAndPricesAndHoldBeyondTheLastKey) {
  GameData::Clear();  // the straight line: no catalogue curves left by earlier tests
  WeaponParameter p = Param(T::Damage, 10, 100);
  engine::AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  float t = 4.0f / 9.0f;
  // The flat tangents give 3t² - 2t³, about 0.417 at t = 4/9, so the value is about 47.5 where the
  // straight line gives 50.
  EXPECT_NEAR(p.GetParameter(4, &smooth), 10 + 90 * (3 * t * t - 2 * t * t * t), 1e-4f);
  EXPECT_FLOAT_EQ(p.GetParameter(9, &smooth), 100);
  // The last level's step lies beyond the curve's end (t = 9/8): the curve keeps its last value,
  // while the straight line keeps rising.
  EXPECT_FLOAT_EQ(p.GetUpgradeConsume(9, &smooth), 900);
  EXPECT_FLOAT_EQ(p.GetUpgradeConsume(9, nullptr), 1000);
  // Without an argument the catalogue's curves are used (none loaded here: the straight line).
  EXPECT_FLOAT_EQ(p.GetParameter(4), 50);
}

TEST(WeaponParameter, NotUpgradableOrTooFewLevelsKeepTheBaseValueAndCostNothing) {
  GameData::Clear();  // the straight line: no catalogue curves left by earlier tests
  WeaponParameter fixed = Param(T::Ammo, 30, 90);
  fixed.IsUpgradable = false;
  WeaponParameter oneLevel = Param(T::Ammo, 30, 90, 1);
  WeaponParameter twoLevels = Param(T::Ammo, 30, 90, 2);
  // One record is barred by its flag, two by their level count. With 2 levels the price line would
  // have maxLevel - 2 = 0 parts to divide by.
  for (const WeaponParameter* p : {&fixed, &oneLevel, &twoLevels}) {
    for (int level : {-1, 0, 1, 5, 20}) {
      EXPECT_EQ(p->GetParameter(level, nullptr), 30) << p->maxLevel << " " << level;
      EXPECT_EQ(p->GetUpgradeConsume(level, nullptr), 0);
    }
    EXPECT_EQ(p->GetTotalCoinUse(5), 0);
    EXPECT_EQ(p->CoinUpgradeRequire(), 0);
  }
  // With 3 levels the price climbs 200 a step. The sum takes in the step leaving the last level,
  // so 500 goes past maxUpgradeConsume.
  EXPECT_FLOAT_EQ(Param(T::Ammo, 0, 1, 3, 100, 300).CoinUpgradeRequire(), 100 + 300 + 500);
}

TEST(WeaponParameter, DisplaysNamesMaximaAndFormattedValues) {
  GameData::Clear();  // the straight line: no catalogue curves left by earlier tests
  struct NameCase {
    T type;
    const char* name;
    const char* display;
    float maximum;
  } names[] = {{T::Damage, "Damage", "Damage", 220},
               {T::ShootingRate, "ShootingRate", "Fire Rate", 25},
               {T::LaserTime, "LaserTime", "Laser Time", 3},
               {T::BladeLength, "BladeLength", "Length", 50},
               {T::XGunChargeDuration, "XGunChargeDuration", "Charge time", 0.5f},
               {T::RocketAcceleration, "RocketAcceleration", "Acceleration", 220},
               {static_cast<T>(12), "", "", 1},
               {static_cast<T>(-1), "", "", 1}};
  for (const auto& c : names) {
    // The record's own maxValue is 1, so a maximum such as 220 comes from the type.
    WeaponParameter p = Param(c.type, 1, 1);
    EXPECT_EQ(WeaponParameterTypeName(c.type), c.name);
    EXPECT_EQ(p.ToString(), c.display);
    EXPECT_EQ(p.GetMaxParameter(), c.maximum);
  }

  struct FormatCase {
    T type;
    float value;
    const char* shown;
  } formats[] = {
      {T::ShootingRate, 2.5f, "2.50"}, {T::Damage, 37.6f, "38"},       {T::Damage, 2.5f, "3"},
      {T::Damage, 37.4f, "37"},        {T::LaserTime, 0.125f, "0.13"}, {T::XGunChargeDuration, 0.5f, "0.50"},
      {T::Ammo, 1000, "1000"},         {T::Recoil, 0.4f, "0"},         {T::ShootingRate, 12.999f, "13.00"},
      {T::Accurate, 99.5f, "100"},     {static_cast<T>(20), 5, ""},
  };
  // Halves round away from zero: 2.5 shows as 3, where rounding to even would give 2.
  for (const auto& c : formats) {
    WeaponParameter p = Param(c.type, c.value, c.value);
    p.IsUpgradable = false;
    EXPECT_EQ(p.GetParameterDisplay(0), c.shown) << c.value;
  }
}

TEST(WeaponProperty, ReadsTheFirstParameterOfATypeAndZeroOtherwise) {
  WeaponProperty property;
  property.WeaponParameters = {Param(T::Damage, 10, 100), Param(T::Damage, 1, 1), Param(T::Ammo, 30, 30)};
  EXPECT_FLOAT_EQ(property.GetWeaponParameter(T::Damage, 9), 100);
  // A negative level gives 0 here, unlike WeaponParameter::GetParameter, which holds it at level 0
  // and returns the base value.
  EXPECT_EQ(property.GetWeaponParameter(T::Damage, -1), 0);
  EXPECT_EQ(property.GetWeaponParameter(T::Ammo, -1), 0);
  EXPECT_EQ(property.GetWeaponParameter(T::Recoil, 3), 0);
}

// Weapon 7 costs 1000 coins and lists Damage, ShootingRate and Ammo in the order the record tests
// expect. All three use Param's default prices.
class CatalogueWeaponTest : public DataTest {
 protected:
  CatalogueWeaponTest() {
    weapon.identifier.weaponId = 7;
    weapon.identifier.currencyWeapon = {Currency::CurrencyType::Coin, 1000};
    weapon.property.WeaponParameters = {Param(T::Damage, 10, 100), Param(T::ShootingRate, 2, 6),
                                        Param(T::Ammo, 30, 60)};
  }
  CatalogueWeapon weapon;
};

TEST_F(CatalogueWeaponTest, OwnershipAndLevelsLiveUnderTheWeaponsKeys) {
  WeaponIdentifier& id = weapon.identifier;
  int unlocks = 0, upgrades = 0;
  auto a = id.onUnlock.Subscribe([&] { ++unlocks; });
  auto b = id.onUpgradeParameter.Subscribe([&] { ++upgrades; });
  EXPECT_EQ(id.PrefKey(), "Weapon7");
  EXPECT_FALSE(id.PrefIsHasWeapon());
  id.PrefUnlockWeapon();
  EXPECT_EQ(Store().GetInt("Weapon7_Unlocked"), 1);
  EXPECT_TRUE(id.PrefIsHasWeapon());
  Store().SetInt("Weapon7_Unlocked", 2);  // only 1 means owned
  EXPECT_FALSE(id.Unlocked());

  id.defaultParameterLevel = 1;
  EXPECT_EQ(id.GetLevelParameter(T::ShootingRate), 1);
  // Nothing is stored for ShootingRate yet, so the upgrade counts from the default level 1 and
  // stores 2.
  id.UpgradeParameter(T::ShootingRate);
  EXPECT_EQ(Store().GetInt("Weapon7_ShootingRate"), 2);
  id.UpgradeParameter(T::ShootingRate);  // no maximum is checked here
  EXPECT_EQ(id.GetLevelParameter(T::ShootingRate), 3);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(upgrades, 2);

  WeaponIdentifier copy = id;  // a copy shares the stored state, not the listeners
  copy.PrefUnlockWeapon();
  EXPECT_EQ(unlocks, 1);
  EXPECT_TRUE(id.Unlocked());
}

TEST_F(CatalogueWeaponTest, RecordBuildersListEveryParameterInOrder) {
  weapon.identifier.SetLevelParameter(T::Damage, 4);
  weapon.identifier.SetLevelParameter(T::Ammo, 2);
  using D = WeaponParameterData;
  EXPECT_EQ(weapon.DefaultParameterDatas(),
            (std::vector<D>{{T::Damage, 0}, {T::ShootingRate, 0}, {T::Ammo, 0}}));
  EXPECT_EQ(weapon.PrefGetWeaponParameterDatas(),
            (std::vector<D>{{T::Damage, 4}, {T::ShootingRate, 0}, {T::Ammo, 2}}));
}

TEST_F(CatalogueWeaponTest, ArenaWeaponLevelsAreDrawnFromTheWindowOfThePlayersLevel) {
  struct Case {
    int playerLevel, low, high;  // drawn levels span low … high
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {40, 0, 1}, {60, 1, 2}, {100, 2, 4}, {220, 2, 10}, {5000, 2, 10}};
  for (const auto& c : cases) {
    UserData::SetCurrentLevel(c.playerLevel);
    std::set<int> seen;
    // 400 rounds of three records give 1200 draws for a window of at most nine levels, so a
    // reachable level is hardly ever missed.
    for (int i = 0; i < 400; ++i) {
      auto records = weapon.GetWeaponParameterDatasForLevelPlaying(-99);  // the argument is not used
      ASSERT_EQ(records.size(), 3u);
      EXPECT_EQ(records[2].type, T::Ammo);
      for (const auto& r : records) seen.insert(r.level);
    }
    EXPECT_EQ(*seen.begin(), c.low) << c.playerLevel;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.playerLevel;
    // The size shows that no level between the ends is missing, as in 10 - 2 + 1 = 9.
    EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.playerLevel;
  }
}

TEST_F(CatalogueWeaponTest, RefundPaysHalfThePriceAndUpgradesAndResetsTheWeapon) {
  weapon.identifier.PrefUnlockWeapon();
  weapon.identifier.SetLevelParameter(T::Damage, 3);        // 100 + 200 + 300 = 600 coins
  weapon.identifier.SetLevelParameter(T::ShootingRate, 2);  // 100 + 200 = 300 coins
  // Half of the price and the upgrades: (1000 + 600 + 300) / 2 = 950.
  EXPECT_EQ(weapon.GetCoinRefund(), 950);

  UserData::SetCoin(50);
  int refunds = 0, coinEvents = 0;
  auto a = weapon.identifier.onRefund.Subscribe([&] { ++refunds; });
  auto b = UserData::OnCoinChange.Subscribe([&] { ++coinEvents; });
  weapon.PrefRefundWeapon();
  EXPECT_EQ(UserData::Coin(), 1000);
  EXPECT_FALSE(weapon.identifier.Unlocked());
  for (T type : {T::Damage, T::ShootingRate, T::Ammo})
    EXPECT_EQ(weapon.identifier.GetLevelParameter(type), 0);
  EXPECT_EQ(refunds, 1);
  // SetCoin(50) ran before the subscription, so this counts the refund's payment alone.
  EXPECT_EQ(coinEvents, 1);

  // The price counts as coins whatever its currency; odd halves are truncated.
  weapon.identifier.currencyWeapon = {Currency::CurrencyType::Gem, 25};
  // The refund put the levels back to 0, so only the price counts: 25 / 2 gives 12.
  EXPECT_EQ(weapon.GetCoinRefund(), 12);
}

}  // namespace
}  // namespace game
