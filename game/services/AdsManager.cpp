#include "game/services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"

namespace game {

void AdsManager::LoadOnceTime() {}

void AdsManager::Start() {
  auto& ads = engine::Services::Get().ads();
  if (ads.initialized()) {
    OnInitialized();
    return;
  }
  initSub_ = ads.OnInitialized.Subscribe([this] { OnInitialized(); });
  ads.Initialize(sdkKey);
}

void AdsManager::OnInitialized() {
  if (subscribed_) return;
  subscribed_ = true;
  auto& ads = engine::Services::Get().ads();
  loadedSub_ = ads.OnAdLoaded.Subscribe([this](const std::string& unit) {
    if (unit == adUnitIdReward) retryAttemptReward = 0;
  });
  loadFailedSub_ = ads.OnAdLoadFailed.Subscribe([this](const std::string& unit, const std::string&) {
    if (unit != adUnitIdReward) return;
    retryAttemptReward++;
    float delay = std::pow(2.0f, static_cast<float>(std::min(6, retryAttemptReward)));
    retryAt_ = engine::Time::unscaledTime() + delay;
  });
  displayFailedSub_ = ads.OnAdDisplayFailed.Subscribe([this](const std::string& unit, const std::string&) {
    if (unit == adUnitIdReward) RequestAd();
  });
  rewardSub_ = ads.OnAdReceivedReward.Subscribe([this](const std::string& unit, const engine::AdReward&) {
    if (unit == adUnitIdReward) rewardCompletedFlag = true;
  });
  hiddenSub_ = ads.OnAdHidden.Subscribe([this](const std::string& unit) {
    if (unit == adUnitIdReward) OnHidden();
  });
  RequestAd();
}

void AdsManager::RequestAd() {
  retryAt_ = -1.0f;
  engine::Services::Get().ads().LoadAd(adUnitIdReward);
}

void AdsManager::OnHidden() {
  rewardClosedFlag = true;
  rewardClosedFlag = false;
  // Take the callbacks first: one of them may start the next request.
  auto completed = rvCompletetd;
  auto failed = rvFailed;
  bool rewarded = rewardCompletedFlag;
  rewardCompletedFlag = false;
  if (rewarded) {
    if (completed) completed();
  } else if (failed) {
    failed();
  }
  RequestAd();
}

bool AdsManager::ShowReward(std::function<void()> onCompleted, std::function<void()> onFailed) {
  rewardClosedFlag = false;
  rewardCompletedFlag = false;
  rvCompletetd = std::move(onCompleted);
  rvFailed = std::move(onFailed);
  auto& ads = engine::Services::Get().ads();
  if (!ads.IsAdReady(adUnitIdReward)) {
    engine::Log::Info("Ad not ready");
    return false;
  }
  engine::Log::Info("Showing");
  ads.ShowAd(adUnitIdReward);
  return true;
}

float AdsManager::secondsToRetry() const {
  return retryAt_ < 0 ? -1.0f : std::max(0.0f, retryAt_ - engine::Time::unscaledTime());
}

void AdsManager::Update() {
  // The services deliver their events when pumped; pumping twice in a frame does nothing.
  engine::Services::Get().Pump();
  if (retryAt_ >= 0 && engine::Time::unscaledTime() >= retryAt_) RequestAd();
}

}  // namespace game
