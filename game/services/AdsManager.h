#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/common/Singleton.h"

namespace game {

/// Drives the rewarded-ad service: initialises it, keeps one rewarded ad loaded (retrying
/// failed loads after 2, 4, 8 ... 64 s of real time) and turns the service's events into one
/// completion or failure callback per request. Events arrive on the main thread.
class AdsManager : public Singleton<AdsManager> {
 public:
  std::string sdkKey = "silkstrike-local";
  std::string adUnitIdReward = "rewarded-main";
  /// Consecutive failed loads.
  int retryAttemptReward = 0;
  bool rewardClosedFlag = false;
  bool rewardCompletedFlag = false;

  /// Shows a rewarded ad. False, with the log line "Ad not ready", when none is loaded (neither
  /// callback runs then). `onCompleted` runs when the ad granted its reward and closed;
  /// `onFailed` (may be empty) when it closed without. A new request replaces the callbacks of
  /// an earlier one.
  bool ShowReward(std::function<void()> onCompleted, std::function<void()> onFailed);
  /// Seconds until the pending reload, or a negative number when none is pending.
  float secondsToRetry() const;

  void LoadOnceTime() override;
  void Start() override;
  void Update() override;

 private:
  void OnInitialized();
  void RequestAd();
  void OnHidden();

  std::function<void()> rvCompletetd;
  std::function<void()> rvFailed;
  float retryAt_ = -1.0f;
  bool subscribed_ = false;
  engine::Subscription initSub_, loadedSub_, loadFailedSub_, displayFailedSub_, rewardSub_, hiddenSub_;
};

}  // namespace game
