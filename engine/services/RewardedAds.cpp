/*
 * Plays out an ad service from a script: loads, shows, rewards and failures happen as script_
 * says, on a clock that only Update moves. Requests change state at once but queue their events,
 * so listeners are called from Update and not from inside the request. A unit goes from loading to
 * ready, is used up by ShowAd, and Finish ends the card that is showing.
 */
#include "engine/services/RewardedAds.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Frame times summed in floats fall a hair short of round numbers; a due time this close counts.
constexpr double kTolerance = 1e-4;

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

void RewardedAds::Queue(float delay, std::function<void()> deliver) {
  // A negative delay counts as zero, so the event is due at the next Update.
  pending_.push_back({now_ + std::max(0.0f, delay), std::move(deliver)});
}

void RewardedAds::Initialize(const std::string& sdkKey) {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  Log::Info(std::string("ads: stand-in service starting") + (sdkKey.empty() ? " (no sdk key set)" : ""));
  Queue(script_.initSeconds, [this] {
    initializing_ = false;
    initialized_ = true;
    OnInitialized.Invoke();
  });
}

void RewardedAds::LoadAd(const std::string& adUnitId) {
  // A unit that is loading or ready is left alone, and the request is not counted.
  if (Contains(loading_, adUnitId) || Contains(ready_, adUnitId)) return;
  ++loadRequests_;
  loading_.push_back(adUnitId);
  bool succeeds = script_.loadSucceeds;
  if (!script_.nextLoads.empty()) {
    // Entries in nextLoads each decide one load, ahead of the general loadSucceeds setting.
    succeeds = script_.nextLoads.front();
    script_.nextLoads.pop_front();
  }
  std::string error = initialized_ ? "no fill" : "service not initialised";
  // The outcome is fixed now: a load asked for before initialisation fails even if the service is
  // up by the time the result arrives.
  succeeds = succeeds && initialized_;
  Queue(script_.loadSeconds, [this, adUnitId, succeeds, error] {
    // Leaving the loading list before the event lets a failure handler ask for the same unit
    // again.
    std::erase(loading_, adUnitId);
    if (succeeds) {
      ready_.push_back(adUnitId);
      OnAdLoaded.Invoke(adUnitId);
    } else {
      OnAdLoadFailed.Invoke(adUnitId, error);
    }
  });
}

bool RewardedAds::IsAdReady(const std::string& adUnitId) const { return Contains(ready_, adUnitId); }

void RewardedAds::ShowAd(const std::string& adUnitId) {
  std::string error;
  if (card_.visible)
    error = "another ad is showing";
  else if (!IsAdReady(adUnitId))
    error = "no ad loaded";
  else if (script_.failNextShow)
    error = "display failed";
  // The attempt uses up the loaded ad whether or not it is shown, so the unit must be loaded
  // again.
  std::erase(ready_, adUnitId);
  script_.failNextShow = false;
  if (!error.empty()) {
    Queue(0.0f, [this, adUnitId, error] { OnAdDisplayFailed.Invoke(adUnitId, error); });
    return;
  }
  card_ = AdCard{true, adUnitId, 0.0f, script_.showSeconds};
  closeEarlyAt_ = script_.closeNextEarlyAfter;
  // The early close applies to this ad only; a negative value means none.
  script_.closeNextEarlyAfter = -1.0f;
  Queue(0.0f, [this, adUnitId] {
    OnAdDisplayed.Invoke(adUnitId);
    OnAdRevenuePaid.Invoke(adUnitId, 0.01);
  });
}

void RewardedAds::CloseAd() {
  if (!card_.visible) return;
  // Closing by hand earns the reward only once the full duration has run.
  Finish(card_.elapsed + kTolerance >= card_.duration);
}

void RewardedAds::ClickAd() {
  if (!card_.visible) return;
  std::string unit = card_.adUnitId;
  Queue(0.0f, [this, unit] { OnAdClicked.Invoke(unit); });
}

void RewardedAds::Finish(bool rewarded) {
  std::string unit = card_.adUnitId;
  AdReward reward = script_.reward;
  // The card is hidden before the events go out, so a close handler can show the next ad.
  card_.visible = false;
  closeEarlyAt_ = -1.0f;
  Queue(0.0f, [this, unit, rewarded, reward] {
    // The reward always comes before the close, so a listener settles on the close.
    if (rewarded) OnAdReceivedReward.Invoke(unit, reward);
    OnAdHidden.Invoke(unit);
  });
}

void RewardedAds::Update(float realSeconds) {
  // A zero step moves no time but still delivers what is due.
  if (realSeconds > 0.0f) now_ += realSeconds;
  if (card_.visible) {
    if (realSeconds > 0.0f) card_.elapsed += realSeconds;
    // For a 5 second ad, an early close at 2 ends it without a reward, while one at 7 is ignored
    // and the ad pays out at 5.
    bool early = closeEarlyAt_ >= 0.0f && closeEarlyAt_ < card_.duration;
    if (early && card_.elapsed + kTolerance >= closeEarlyAt_)
      Finish(false);
    else if (card_.elapsed + kTolerance >= card_.duration)
      Finish(true);
  }
  // Deliver in order of due time; handlers may queue more (those wait for their own time).
  while (true) {
    // Among equal due times the first queued wins, which keeps displayed ahead of clicked or
    // hidden.
    auto it = std::min_element(pending_.begin(), pending_.end(),
                               [](const Pending& a, const Pending& b) { return a.due < b.due; });
    if (it == pending_.end() || it->due > now_ + kTolerance) break;
    auto deliver = std::move(it->deliver);
    // The entry is removed before its handler runs because the handler may add to pending_.
    // Anything it queues without delay goes out in this same Update.
    pending_.erase(it);
    deliver();
  }
}

}  // namespace engine
