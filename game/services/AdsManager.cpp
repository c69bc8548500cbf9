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
    if (unit == adUnitIdReward) OnDisplayFailed();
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

void AdsManager::OnDisplayFailed() {
  // The request is settled as a failure, so the screen that asked can offer again.
  showing_ = false;
  auto failed = std::move(rvFailed);
  rvCompletetd = nullptr;
  rvFailed = nullptr;
  rewardCompletedFlag = false;
  if (failed) failed();
  RequestAd();
}

void AdsManager::OnHidden() {
  showing_ = false;
  rewardClosedFlag = true;
  rewardClosedFlag = false;
  // Take the callbacks first: one of them may start the next request.
  auto completed = std::move(rvCompletetd);
  auto failed = std::move(rvFailed);
  rvCompletetd = nullptr;
  rvFailed = nullptr;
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
  auto& ads = engine::Services::Get().ads();
  // Refused before anything is touched: a request made while an ad is up must not wipe that
  // ad's callbacks (its reward would be lost).
  if (showing_ || !ads.IsAdReady(adUnitIdReward)) {
    engine::Log::Info("Ad not ready");
    return false;
  }
  rewardClosedFlag = false;
  rewardCompletedFlag = false;
  rvCompletetd = std::move(onCompleted);
  rvFailed = std::move(onFailed);
  showing_ = true;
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
