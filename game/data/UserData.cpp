/*
 * Reads and changes balances, level, settings and battle-pass points directly in the preference
 * store. A purchase passes from the price's type to the matching balance check and then to the
 * setter, which writes first and raises its event second, so a listener that reads back sees the
 * new value. A failed check raises the flick event and writes nothing. Damaged numbers are tamed
 * on reading, so callers get values within range.
 */
#include "game/data/UserData.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"
#include "game/data/ProfileStorage.h"

// Currencies, level, settings and battle pass. Outfits and weapons: UserDataOutfits.cpp;
// arena deals: UserDataDeals.cpp.
namespace game {
namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

// A negative balance is a damaged store (the game never spends below zero): it reads as none.
int64_t UserData::Coin() { return std::max<int64_t>(ProfileStorage::GetInt64("Coin", 0), 0); }

void UserData::SetCoin(int64_t value) {
  ProfileStorage::SetInt64("Coin", value);
  OnCoinChange.Invoke();
}

int64_t UserData::Gem() { return std::max<int64_t>(ProfileStorage::GetInt64("Gem", 0), 0); }

void UserData::SetGem(int64_t value) {
  ProfileStorage::SetInt64("Gem", value);
  OnGemChange.Invoke();
}

void UserData::EarnCurrency(Currency currency) {
  switch (currency.type) {
    case Currency::CurrencyType::Coin:
      // Coin() never gives less than zero, so a damaged balance of -50 plus 30 becomes 30 and not
      // -20.
      SetCoin(Coin() + currency.value);
      break;
    case Currency::CurrencyType::Gem:
      SetGem(Gem() + currency.value);
      break;
  }
}

bool UserData::CheckCoin(int64_t value) {
  if (Coin() >= value) return true;
  OnFlickCoin.Invoke();
  return false;
}

bool UserData::CheckGem(int64_t value) {
  if (Gem() >= value) return true;
  OnFlickGem.Invoke();
  return false;
}

// With 100 coins, a price of 30 stores 70 and a price of 100 stores 0. A price of 150 leaves the
// 100 untouched.
bool UserData::CheckCoinAndSpent(int64_t value) {
  if (!CheckCoin(value)) return false;
  SetCoin(Coin() - value);
  return true;
}

bool UserData::CheckGemAndSpent(int64_t value) {
  if (!CheckGem(value)) return false;
  SetGem(Gem() - value);
  return true;
}

// Only tests the balance; CheckPriceAndSpent is the one that also pays.
bool UserData::CheckPrice(Currency currency) {
  switch (currency.type) {
    case Currency::CurrencyType::Coin:
      return CheckCoin(currency.value);
    case Currency::CurrencyType::Gem:
      return CheckGem(currency.value);
  }
  // Reached by a type that is neither coin nor gem, which is refused without a flick event.
  return false;
}

bool UserData::CheckPriceAndSpent(Currency currency) {
  switch (currency.type) {
    case Currency::CurrencyType::Coin:
      return CheckCoinAndSpent(currency.value);
    case Currency::CurrencyType::Gem:
      return CheckGemAndSpent(currency.value);
  }
  return false;
}

// Clamped on reading as well as on writing, so a stored 0 reads as level 1.
int UserData::CurrentLevel() { return std::clamp(Store().GetInt("CurrentLevel", 1), 1, kMaxLevel); }
void UserData::SetCurrentLevel(int level) { Store().SetInt("CurrentLevel", std::clamp(level, 1, kMaxLevel)); }

bool UserData::ShowDamage() { return ProfileStorage::GetBool("ShowDamage", false); }
// The event is raised even when the flag already had this value.
void UserData::SetShowDamage(bool show) {
  ProfileStorage::SetBool("ShowDamage", show);
  onShowDamageChange.Invoke();
}

bool UserData::Vibration() { return ProfileStorage::GetBool("Vibration", false); }
void UserData::SetVibration(bool on) {
  ProfileStorage::SetBool("Vibration", on);
  onVibrationChange.Invoke();
}

int UserData::BattlePassPoint() {
  return std::clamp(Store().GetInt("BattlePassPoint", 0), 0, kMaxBattlePassPoint);
}

// The stored total may exceed the limit: 6000 is kept as it is, and BattlePassPoint() then gives
// 4900.
void UserData::SetBattlePassPoint(int points) {
  Store().SetInt("BattlePassPoint", points);
  OnBattlePassPointChange.Invoke();
}

// Whole division, so 250 points are level 2. Level 29 is reached at 2900 points and holds up to
// 4900, where the division alone would give 49.
int UserData::BattlePassLevel() { return std::clamp(BattlePassPoint() / 100, 0, kMaxBattlePassLevel); }

DateTime UserData::BattlePassUpgradeDateTime() { return ProfileStorage::GetDay("BattlePassUpgradeDateTime"); }
void UserData::SetBattlePassUpgradeDateTime(DateTime day) {
  ProfileStorage::SetDay("BattlePassUpgradeDateTime", day);
}

// The events are static and keep their listeners for the whole run. A new event must be added here
// by hand, or its listeners stay.
void UserData::ClearEvents() {
  OnCoinChange.Clear();
  OnGemChange.Clear();
  OnEquipWeapon.Clear();
  onEquipEquipment.Clear();
  OnUnlockEquipment.Clear();
  OnBattlePassPointChange.Clear();
  onShowDamageChange.Clear();
  onVibrationChange.Clear();
  OnFlickCoin.Clear();
  OnFlickGem.Clear();
}

}  // namespace game
