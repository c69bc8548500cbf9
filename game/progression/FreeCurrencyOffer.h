#pragma once
#include <cstdint>
#include <string>

#include "game/common/Currency.h"

namespace game {

/// The daily allowance of a free currency offer: coins or gems for watching a rewarded ad, five
/// times a day each. Coins and gems count down independently ("WatchVideoCoinLeftToday",
/// "WatchVideoLeftGemToday") and both refill to five on the first check of a new calendar day
/// ("DayResetWatchVideoCoin", "DayResetWatchVideoGem").
class FreeCurrencyOffer {
 public:
  static constexpr int kPerDay = 5;

  explicit FreeCurrencyOffer(Currency::CurrencyType type) : type_(type) {}

  Currency::CurrencyType type() const { return type_; }
  std::string DayKey() const;
  std::string LeftKey() const;

  /// On a day later than the stored refill day: stores today and sets the allowance to five.
  /// True when it refilled.
  bool Refill() const;
  /// Views left today, read clamped to 0 … 5.
  int Left() const;
  /// "Today left: 3/5".
  std::string LeftText() const;
  /// Pays `amount` and uses one view, only while one is left (checked again here, because the
  /// ad completes long after the click). False, with nothing changed, otherwise.
  bool Claim(int64_t amount) const;
  /// "You got:\n<amount> :coin" (or ":gem").
  std::string RewardMessage(int64_t amount) const;
  /// The analytics event of a paid view: "Rewarded_ShopCoin" or "Rewarded_ShopGem".
  const char* AnalyticsEvent() const;

 private:
  Currency::CurrencyType type_;
};

}  // namespace game
