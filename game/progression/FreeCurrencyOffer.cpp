/*
 * Counts down the ad views left per currency in the preference store and pays out against that
 * count. An object holds only its currency type, so two offers of one type share the same stored
 * day and count. Left and Claim never refill, so Refill has to run first for a new day to take
 * effect.
 */
#include "game/progression/FreeCurrencyOffer.h"

#include <algorithm>

#include "engine/store/PreferenceStore.h"
#include "game/common/GameClock.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

namespace game {
namespace {
bool IsGem(Currency::CurrencyType type) { return type == Currency::CurrencyType::Gem; }
}  // namespace

std::string FreeCurrencyOffer::DayKey() const {
  return IsGem(type_) ? "DayResetWatchVideoGem" : "DayResetWatchVideoCoin";
}

std::string FreeCurrencyOffer::LeftKey() const {
  return IsGem(type_) ? "WatchVideoLeftGemToday" : "WatchVideoCoinLeftToday";
}

bool FreeCurrencyOffer::Refill() const {
  const DateTime today = GameClock::Today();
  // With the 10th stored, a clock reading the 9th or 10th refills nothing; the 11th does.
  if (today <= ProfileStorage::GetDay(DayKey())) return false;
  ProfileStorage::SetDay(DayKey(), today);
  engine::PreferenceStore::Current().SetInt(LeftKey(), kPerDay);
  return true;
}

int FreeCurrencyOffer::Left() const {
  return std::clamp(engine::PreferenceStore::Current().GetInt(LeftKey(), 0), 0, kPerDay);
}

std::string FreeCurrencyOffer::LeftText() const {
  return "Today left: " + std::to_string(Left()) + "/" + std::to_string(kPerDay);
}

bool FreeCurrencyOffer::Claim(int64_t amount) const {
  const int left = Left();
  if (left <= 0) return false;
  // Left is clamped, so a stored 9 counts as 5 and 4 is written back.
  engine::PreferenceStore::Current().SetInt(LeftKey(), left - 1);
  UserData::EarnCurrency({type_, amount});
  return true;
}

std::string FreeCurrencyOffer::RewardMessage(int64_t amount) const {
  return "You got:\n" + Currency{type_, amount}.Text();
}

const char* FreeCurrencyOffer::AnalyticsEvent() const {
  return IsGem(type_) ? "Rewarded_ShopGem" : "Rewarded_ShopCoin";
}

}  // namespace game
