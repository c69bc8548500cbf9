#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/common/DateTime.h"

namespace game {

/// The rules of the daily login reward: a five-day cycle of coin amounts, offered once per
/// calendar day. The cycle counts the days on which it was offered, so a day without a start
/// does not break it. "DailyRewardDay" holds the last day it was offered and
/// "DailyReward_LoginCount" the index of the next day item.
class DailyReward {
 public:
  static constexpr int kCycleLength = 5;

  /// The last day the reward was offered (1970-01-01 on a fresh profile).
  static DateTime DailyRewardDay();
  static void SetDailyRewardDay(DateTime day);
  /// The next day item, always 0 … 4: a stored value outside (a hand-edited or older store) is
  /// wrapped on reading.
  static int LoginCount();
  /// Stores the count; 5 or more (and anything negative) is stored as 0.
  static void SetLoginCount(int count);

  /// Today's offer: when today is later than the last offered day, stores today (the reward
  /// counts as offered even if the game closes before the claim), moves the cycle on and
  /// returns the index of today's day item. Nothing when it was offered today already.
  static std::optional<int> OfferToday();
  /// Adds the coins.
  static void Pay(int64_t amount);
  /// "You got\n<amount> :coin".
  static std::string RewardMessage(int64_t amount);
};

}  // namespace game
