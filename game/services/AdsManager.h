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

  /// Shows a rewarded ad. False, with the log line "Ad not ready", when none is loaded or an ad
  /// is up already (neither callback runs then, and the ad that is up keeps its own). Exactly
  /// one of the two callbacks runs per shown ad: `onCompleted` when the ad granted its reward
  /// and closed; `onFailed` (may be empty) when it closed without or could not be displayed.
  /// A new request after the last one settled replaces nothing that is still needed.
  bool ShowReward(std::function<void()> onCompleted, std::function<void()> onFailed);
  /// Seconds until the pending reload, or a negative number when none is pending.
  float secondsToRetry() const;
  /// An ad shown for a request is up (not yet closed).
  bool showing() const { return showing_; }

  void LoadOnceTime() override;
  void Start() override;
  void Update() override;

 private:
  void OnInitialized();
  void RequestAd();
  void OnHidden();
  void OnDisplayFailed();

  std::function<void()> rvCompletetd;
  std::function<void()> rvFailed;
  float retryAt_ = -1.0f;
  bool showing_ = false;
  bool subscribed_ = false;
  engine::Subscription initSub_, loadedSub_, loadFailedSub_, displayFailedSub_, rewardSub_, hiddenSub_;
};

}  // namespace game
