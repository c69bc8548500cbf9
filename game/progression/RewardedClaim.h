#pragma once
#include <functional>
#include <memory>

namespace game {

/// One rewarded-ad offer of a screen: at most one ad request at a time, and a completion pays
/// at most once. A completion that arrives after the offer was cancelled (the screen hid, or
/// its owner is gone) pays nothing, and so does a second completion of the same request.
class RewardedClaim {
 public:
  RewardedClaim();
  ~RewardedClaim();
  RewardedClaim(const RewardedClaim&) = delete;
  RewardedClaim& operator=(const RewardedClaim&) = delete;

  /// Asks the ad service for a rewarded video. False when a request is pending already or the
  /// service has no ad ready (then nothing will run). `pay` runs once when the video completes;
  /// `failed` (optional) when it closes without reward.
  bool Request(std::function<void()> pay, std::function<void()> failed = {});
  /// A request is out and has not completed or failed.
  bool pending() const;
  /// Forgets the pending request: its completion, if it still comes, pays nothing.
  void Cancel();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace game
