/*
 * Keeps the stored state of the daily login reward and decides whether today has an offer.
 * OfferToday compares the clock's day with the stored one and, when it is later, advances both the
 * day and the cycle index before returning the item to show. Paying is a separate step left to the
 * caller.
 */
#include "game/progression/DailyReward.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/common/GameClock.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"

namespace game {
namespace {
constexpr const char* kDayKey = "DailyRewardDay";
constexpr const char* kCountKey = "DailyReward_LoginCount";
}  // namespace

DateTime DailyReward::DailyRewardDay() { return ProfileStorage::GetDay(kDayKey); }

void DailyReward::SetDailyRewardDay(DateTime day) { ProfileStorage::SetDay(kDayKey, day); }

int DailyReward::LoginCount() {
  const int stored = engine::PreferenceStore::Current().GetInt(kCountKey, 0);
  // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
  // then 4, while 7 gives 2.
  return ((stored % kCycleLength) + kCycleLength) % kCycleLength;
}

void DailyReward::SetLoginCount(int count) {
  engine::PreferenceStore::Current().SetInt(kCountKey, count >= kCycleLength || count < 0 ? 0 : count);
}

std::optional<int> DailyReward::OfferToday() {
  const DateTime today = GameClock::Today();
  // With <= rather than ==, setting the clock back to an earlier day brings no new offer.
  if (today <= DailyRewardDay()) {
    engine::Log::Info("daily reward rewarded");
    return std::nullopt;
  }
  SetDailyRewardDay(today);
  engine::Log::Info("Load new daily reward");
  const int index = LoginCount();
  // After the last item, index 4, this passes 5, which is stored as 0 and restarts the cycle.
  SetLoginCount(index + 1);
  return index;
}

void DailyReward::Pay(int64_t amount) { UserData::SetCoin(UserData::Coin() + amount); }

std::string DailyReward::RewardMessage(int64_t amount) {
  return "You got\n" + std::to_string(amount) + " :coin";
}

}  // namespace game
