/*
 * Keeps mission progress as text in the preference store and does the saturating arithmetic for
 * targets and rewards. An addition reads the stored value, adds to it and writes it back through
 * the virtual SetProgress, which here also raises OnChange.
 */
#include "game/progression/Mission.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

namespace game {

int64_t Mission::Progress() const {
  const std::string key = PrevKey() + "_Progress";
  std::string text = engine::PreferenceStore::Current().GetString(key, "0");
  if (auto value = ProfileStorage::ParseInt64(text)) return *value;
  engine::Log::Warn("Value bị lỗi format, trả về 0");
  return 0;
}

void Mission::SetProgress(int64_t value) {
  ProfileStorage::SetInt64(PrevKey() + "_Progress", value);
  OnChange.Invoke();
}

void Mission::UpdateMissionProgress(int64_t amount) {
  int64_t now = Progress();
  int64_t sum = 0;
  // A sum can only overflow in the direction of the amount's sign, so that sign picks the limit.
  if (__builtin_add_overflow(now, amount, &sum))
    sum = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  SetProgress(sum);
}

// Tests nothing itself: callers check CanReward first.
void Mission::TakeReward() { UserData::SetCoin(UserData::Coin() + GetReward()); }

int64_t Mission::SaturatingTruncate(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^63 is the first double beyond the range; anything at or past it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

int64_t Mission::Scaled(int base, float factor, int exponent) {
  // Base 100, factor 1.015 and exponent 1 give about 101.5, cut to 101.
  float scaled = static_cast<float>(base) * std::pow(factor, static_cast<float>(exponent));
  return SaturatingTruncate(static_cast<double>(scaled));
}

}  // namespace game
