#pragma once
#include <functional>
#include <memory>

namespace game {

/// One rewarded-video offer on a screen (five times the coins, a doubled daily reward, a
/// revival, ...): it pays at most once, and while an ad is being shown for it no second ad is
/// asked for. Screens keep one per offer, `Reset` it when the offer is made anew, and disable
/// their button while `pending()` or `taken()`:
///
///   RewardedOffer x5;
///   x5.Reset();                                   // the end screen shows
///   x5.Request([this] { PayFiveTimes(); });       // the button; returns false when refused
///   button->SetIsEnabled(x5.available());
///
/// The callbacks run on the main thread from the ad service's events; they are dropped when
/// the offer is reset or destroyed in the meantime, so a late ad never pays a new offer or a
/// screen that is gone.
class RewardedOffer {
 public:
  RewardedOffer();
  ~RewardedOffer();
  RewardedOffer(const RewardedOffer&) = delete;
  RewardedOffer& operator=(const RewardedOffer&) = delete;

  /// Asks the ads gateway for a rewarded video. False (nothing asked) when the offer was taken,
  /// an ad for it is still up, or no ad is ready. `onReward` runs once when the ad grants its
  /// reward; `onFailed` (may be empty) when it closes without, after which the offer stands.
  bool Request(std::function<void()> onReward, std::function<void()> onFailed = {});
  /// A new offer: not taken, nothing pending; callbacks of an earlier request are dropped.
  void Reset();
  /// An ad for this offer is up.
  bool pending() const;
  /// The reward was paid.
  bool taken() const;
  /// The player may ask now.
  bool available() const { return !pending() && !taken(); }

 private:
  struct State {
    bool pending = false;
    bool taken = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace game
