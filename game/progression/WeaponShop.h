#pragma once
#include <cstdint>
#include <string>

#include "game/progression/ShopOutcome.h"
#include "game/weapons/WeaponParameterType.h"

namespace game {

class CatalogueWeapon;
struct WeaponParameter;

/// The shop's rules for weapons: buying for coins or gems, taking a weapon back for coins,
/// equipping, and raising a parameter one level for coins. Each action checks everything again
/// when it runs (a confirmation may be answered long after it was asked), spends before it
/// grants, and says in its outcome what the player is told. Texts carry the icon symbols
/// ":coin", ":gem" and ":arrow" that labels draw as pictures.
class WeaponShop {
 public:
  /// The price with the icon of its currency ("500 :coin", "20 :gem").
  static std::string PriceText(const CatalogueWeapon& weapon);
  /// "+250 :coin": what a refund pays now.
  static std::string RefundText(const CatalogueWeapon& weapon);

  /// "Buy <name>?" and the OK button "Buy\n-<price> <icon>".
  static std::string BuyQuestion(const CatalogueWeapon& weapon);
  static std::string BuyOkText(const CatalogueWeapon& weapon);
  /// Spends the price, then marks the weapon owned: "Unlocked\n<name>". Refused without a
  /// change when the weapon is owned already or the balance is short ("Not enough coin!" or
  /// "Not enough gem!"; the counter of that currency flashes).
  static ShopOutcome Buy(CatalogueWeapon& weapon);

  /// "Refund <name>\n+<amount> :coin" and the OK button "Refund\n+<amount> :coin".
  static std::string RefundQuestion(const CatalogueWeapon& weapon);
  static std::string RefundOkText(const CatalogueWeapon& weapon);
  /// Why the weapon cannot be taken back now ("" when it can): not owned, the equipped weapon,
  /// or the last weapon the player owns (the fight would have none to give).
  static std::string RefundRefusal(const CatalogueWeapon& weapon);
  /// Pays the refund (half the price plus the coins spent on upgrades), marks the weapon not
  /// owned and its levels 0: "You got\n+<amount> :coin".
  static ShopOutcome Refund(CatalogueWeapon& weapon);

  /// Makes an owned weapon the one taken into a fight.
  static ShopOutcome Equip(CatalogueWeapon& weapon);

  /// The weapon's parameter of that type, or null.
  static const WeaponParameter* FindParameter(const CatalogueWeapon& weapon, WeaponParameterType type);
  /// The stored level of a parameter, clamped to 0 … maxLevel - 1.
  static int Level(const CatalogueWeapon& weapon, const WeaponParameter& parameter);
  /// True while the parameter has levels and the next one is below its top.
  static bool CanRaise(const CatalogueWeapon& weapon, const WeaponParameter& parameter);
  /// Coins of the next step, truncated.
  static int64_t UpgradePrice(const CatalogueWeapon& weapon, const WeaponParameter& parameter);
  /// "Upgrade <name>\n<parameter>\nLvl n :arrow Lvl n+1" and "Upgrade\n-<price> :coin".
  static std::string UpgradeQuestion(const CatalogueWeapon& weapon, const WeaponParameter& parameter);
  static std::string UpgradeOkText(const CatalogueWeapon& weapon, const WeaponParameter& parameter);
  /// Checks ownership and the top again, spends the price, then raises the level:
  /// "<name>\n<parameter>: Level n". Refused without a change otherwise.
  static ShopOutcome Upgrade(CatalogueWeapon& weapon, WeaponParameterType type);

  static constexpr const char* kNotEnoughCoin = "Not enough coin!";
  static constexpr const char* kNotEnoughGem = "Not enough gem!";
};

}  // namespace game
