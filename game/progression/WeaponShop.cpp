/*
 * Decides and carries out buying, refunding, equipping and upgrading of weapons, and words the
 * texts shown around them. An action tests its refusals first, then changes the stored state
 * through UserData and the weapon's identifier, and returns a ShopOutcome with the message.
 * Nothing is remembered between calls, so an answer depends on the state at that moment. The
 * question and button texts take their amounts from the same sources as the actions. Levels are
 * stored from 0 but shown from 1.
 */
#include "game/progression/WeaponShop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/UserData.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {
namespace {

std::string CoinText(int64_t amount) { return std::to_string(amount) + " :coin"; }

// Gem is the one currency singled out; any other type gets the coin message.
std::string NotEnough(Currency::CurrencyType type) {
  return type == Currency::CurrencyType::Gem ? WeaponShop::kNotEnoughGem : WeaponShop::kNotEnoughCoin;
}

}  // namespace

std::string WeaponShop::PriceText(const CatalogueWeapon& weapon) {
  return weapon.identifier.currencyWeapon.Text();
}

std::string WeaponShop::RefundText(const CatalogueWeapon& weapon) {
  return "+" + CoinText(weapon.GetCoinRefund());
}

std::string WeaponShop::BuyQuestion(const CatalogueWeapon& weapon) {
  return "Buy " + weapon.identifier.weaponName + "?";
}

std::string WeaponShop::BuyOkText(const CatalogueWeapon& weapon) { return "Buy\n-" + PriceText(weapon); }

ShopOutcome WeaponShop::Buy(CatalogueWeapon& weapon) {
  WeaponIdentifier& id = weapon.identifier;
  if (id.PrefIsHasWeapon()) return ShopOutcome::Refused(id.weaponName + "\nis yours already");
  // Spend first: only a paid price unlocks the weapon.
  if (!UserData::CheckPriceAndSpent(id.currencyWeapon))
    return ShopOutcome::Refused(NotEnough(id.currencyWeapon.type));
  id.PrefUnlockWeapon();
  engine::Log::Info("Bought weapon " + std::to_string(id.weaponId) + " for " + PriceText(weapon));
  return ShopOutcome::Done("Unlocked\n" + id.weaponName);
}

std::string WeaponShop::RefundQuestion(const CatalogueWeapon& weapon) {
  return "Refund " + weapon.identifier.weaponName + "\n" + RefundText(weapon);
}

std::string WeaponShop::RefundOkText(const CatalogueWeapon& weapon) {
  return "Refund\n" + RefundText(weapon);
}

// The tests run from ownership to equipped to last weapon, and the first that applies supplies the
// text. An empty string is the go-ahead that Refund looks for.
std::string WeaponShop::RefundRefusal(const CatalogueWeapon& weapon) {
  const WeaponIdentifier& id = weapon.identifier;
  if (!id.PrefIsHasWeapon()) return "You do not own\n" + id.weaponName;
  if (UserData::EquippingWeaponID() == id.weaponId)
    return id.weaponName + " is equipped.\nEquip another weapon\nto refund it.";
  if (UserData::GetOwnerWeaponList().size() <= 1)
    return "You need one weapon.\n" + id.weaponName + "\nis your last.";
  return "";
}

ShopOutcome WeaponShop::Refund(CatalogueWeapon& weapon) {
  if (std::string why = RefundRefusal(weapon); !why.empty()) return ShopOutcome::Refused(why);
  // Read before the refund runs: the amount includes the coins spent on upgrades, and the refund
  // sets the levels back to 0.
  const int amount = weapon.GetCoinRefund();
  weapon.PrefRefundWeapon();
  engine::Log::Info("Refunded weapon " + std::to_string(weapon.identifier.weaponId) + " for " +
                    CoinText(amount));
  return ShopOutcome::Done("You got\n+" + CoinText(amount));
}

ShopOutcome WeaponShop::Equip(CatalogueWeapon& weapon) {
  const WeaponIdentifier& id = weapon.identifier;
  if (!id.PrefIsHasWeapon()) return ShopOutcome::Refused("You do not own\n" + id.weaponName);
  // The setting is written only when it changes; choosing the weapon already in use still reports
  // success.
  if (UserData::EquippingWeaponID() != id.weaponId) UserData::SetEquippingWeaponID(id.weaponId);
  return ShopOutcome::Done(id.weaponName + "\nequipped");
}

// The result points into the weapon's own parameter list, so it must not outlive the weapon or a
// change to that list. The first entry of the type wins.
const WeaponParameter* WeaponShop::FindParameter(const CatalogueWeapon& weapon, WeaponParameterType type) {
  for (const WeaponParameter& p : weapon.property.WeaponParameters)
    if (p.type == type) return &p;
  return nullptr;
}

int WeaponShop::Level(const CatalogueWeapon& weapon, const WeaponParameter& parameter) {
  // With maxLevel 5 the top is 4, so a stored 7 reads as 4 and a stored -1 as 0. The max keeps the
  // upper bound from dropping below 0, since std::clamp needs ordered bounds.
  const int top = std::max(parameter.maxLevel - 1, 0);
  return std::clamp(weapon.identifier.GetLevelParameter(parameter.type), 0, top);
}

bool WeaponShop::CanRaise(const CatalogueWeapon& weapon, const WeaponParameter& parameter) {
  // With maxLevel 5, level 3 may rise (4 < 5) but level 4 may not (5 < 5).
  return parameter.HasLevels() && Level(weapon, parameter) + 1 < parameter.maxLevel;
}

int64_t WeaponShop::UpgradePrice(const CatalogueWeapon& weapon, const WeaponParameter& parameter) {
  return static_cast<int64_t>(parameter.GetUpgradeConsume(Level(weapon, parameter)));
}

std::string WeaponShop::UpgradeQuestion(const CatalogueWeapon& weapon, const WeaponParameter& parameter) {
  // A stored level of 2 reads "Lvl 3 :arrow Lvl 4".
  const int shown = Level(weapon, parameter) + 1;
  return "Upgrade " + weapon.identifier.weaponName + "\n" + parameter.ToString() + "\nLvl " +
         std::to_string(shown) + " :arrow Lvl " + std::to_string(shown + 1);
}

std::string WeaponShop::UpgradeOkText(const CatalogueWeapon& weapon, const WeaponParameter& parameter) {
  return "Upgrade\n-" + CoinText(UpgradePrice(weapon, parameter));
}

ShopOutcome WeaponShop::Upgrade(CatalogueWeapon& weapon, WeaponParameterType type) {
  WeaponIdentifier& id = weapon.identifier;
  const WeaponParameter* parameter = FindParameter(weapon, type);
  if (!parameter || !parameter->HasLevels())
    return ShopOutcome::Refused(id.weaponName + "\ncannot be upgraded there");
  if (!id.PrefIsHasWeapon()) return ShopOutcome::Refused("You do not own\n" + id.weaponName);
  if (!CanRaise(weapon, *parameter))
    return ShopOutcome::Refused(parameter->ToString() + "\nis at its top level");
  // The price belongs to the level held now, so it has to be worked out and paid before the level
  // is raised.
  if (!UserData::CheckCoinAndSpent(UpgradePrice(weapon, *parameter)))
    return ShopOutcome::Refused(kNotEnoughCoin);
  id.UpgradeParameter(*parameter);
  // Read again after the raise, so the message gives the new level: a step from stored 2 to 3 is
  // told as "Level 4".
  const int shown = Level(weapon, *parameter) + 1;
  return ShopOutcome::Done(id.weaponName + "\n" + parameter->ToString() + ": Level " + std::to_string(shown));
}

}  // namespace game
