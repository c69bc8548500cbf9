#pragma once
#include <cstdint>
#include <string>

#include "game/common/DateTime.h"

namespace game {

/// The rules of the online bonus: coins that grow with the player's level, ready five minutes
/// after the menu scene starts and five minutes after each claim. The timer runs in universal
/// time, so a change of time zone or of daylight-saving time does not move it; a start stamp in
/// the future (the clock was put back) counts as now, so the wait is never longer than five
/// minutes. "LastTimeOnlineReward" holds when the timer last started.
class OnlineBonus {
 public:
  static constexpr int64_t kWaitTicks = 5 * DateTime::TicksPerMinute;

  /// When the timer last started, in universal time.
  static DateTime LastTimeOnlineReward();
  /// Starts the timer now (menu scene start, and every claim).
  static void StartTimer();
  /// Time left until the bonus is ready, 0 … 5 minutes, in ticks. A stored start in the future
  /// is reset to now first.
  static int64_t RemainingTicks();
  /// Ready once now is later than the start + 5 minutes.
  static bool IsReady();
  /// The remaining time as "mm:ss" (05:00 … 00:00).
  static std::string FormatRemaining(int64_t remainingTicks);
  /// Coins of one claim: level × 200 + 2000.
  static int64_t earnAmount();
  /// Adds the coins and restarts the timer.
  static void Pay(int64_t amount);
  /// "You got\n<amount> :coin".
  static std::string RewardMessage(int64_t amount);
};

}  // namespace game
