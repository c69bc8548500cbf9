#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// What a watched ad grants, as the service reports it.
struct AdReward {
  std::string label = "reward";
  int amount = 1;
};

/// The full-screen card the game draws while an ad "plays".
struct AdCard {
  bool visible = false;
  std::string adUnitId;
  /// Real seconds since it was shown, and how long it stays.
  float elapsed = 0.0f;
  float duration = 0.0f;
  /// Seconds until the reward (0 once granted).
  float secondsLeft() const { return elapsed < duration ? duration - elapsed : 0.0f; }
  /// 0..1 over the ad's length.
  float progress() const { return duration > 0.0f ? (elapsed < duration ? elapsed / duration : 1.0f) : 1.0f; }
};

/// A local stand-in for a rewarded-video ad service with the usual operations: initialise,
/// load an ad unit, ask whether it is ready, show it. Showing puts up a card for a few seconds
/// of real time, then reports the reward and the close. Every event is delivered from `Update`
/// (the frame loop, main thread), never from inside the call that caused it. Readiness, load
/// failures, display failures and early closes are scriptable through `script()`.
class RewardedAds {
 public:
  /// How the stand-in behaves; tests change it, the defaults suit play.
  struct Script {
    float initSeconds = 0.2f;
    float loadSeconds = 1.0f;
    /// How long the card stays up before the reward and the close.
    float showSeconds = 4.0f;
    /// Outcome of loads once `nextLoads` is used up.
    bool loadSucceeds = true;
    /// Outcomes of the next loads, in order (true: loaded).
    std::deque<bool> nextLoads;
    /// The next show reports a display failure instead of showing.
    bool failNextShow = false;
    /// When >= 0, the next shown ad closes this many seconds in, before its reward.
    float closeNextEarlyAfter = -1.0f;
    AdReward reward;
  };

  Script& script() { return script_; }

  // --- the service's operations ---
  /// Starts the service; OnInitialized follows after `initSeconds`.
  void Initialize(const std::string& sdkKey);
  bool initialized() const { return initialized_; }
  /// Requests an ad for the unit; OnAdLoaded or OnAdLoadFailed follows after `loadSeconds`. A
  /// request while one is loading, or while an ad is ready, does nothing.
  void LoadAd(const std::string& adUnitId);
  bool IsAdReady(const std::string& adUnitId) const;
  /// Shows the loaded ad: OnAdDisplayed and OnAdRevenuePaid now, then after `showSeconds`
  /// OnAdReceivedReward and OnAdHidden. Not ready, another ad up, or a scripted failure:
  /// OnAdDisplayFailed. The ad is used up either way.
  void ShowAd(const std::string& adUnitId);
  /// The card's close button: the ad closes now; before its time that is without reward.
  void CloseAd();
  /// The player taps the card: OnAdClicked.
  void ClickAd();

  /// Advances the stand-in by `realSeconds` and delivers the events that are due.
  void Update(float realSeconds);
  const AdCard& card() const { return card_; }
  /// Loads requested so far (tests check retries with it).
  int loadRequests() const { return loadRequests_; }

  // --- events, all on the main thread; arguments are the ad unit id first ---
  Event<> OnInitialized;
  Event<const std::string&> OnAdLoaded;
  Event<const std::string&, const std::string&> OnAdLoadFailed;  // unit, error
  Event<const std::string&> OnAdDisplayed;
  Event<const std::string&, const std::string&> OnAdDisplayFailed;  // unit, error
  Event<const std::string&> OnAdClicked;
  Event<const std::string&, const AdReward&> OnAdReceivedReward;
  Event<const std::string&> OnAdHidden;
  Event<const std::string&, double> OnAdRevenuePaid;  // unit, revenue in dollars

 private:
  struct Pending {
    double due;
    std::function<void()> deliver;
  };
  void Queue(float delay, std::function<void()> deliver);
  void Finish(bool rewarded);

  Script script_;
  double now_ = 0;
  std::vector<Pending> pending_;
  bool initializing_ = false;
  bool initialized_ = false;
  std::vector<std::string> loading_;
  std::vector<std::string> ready_;
  AdCard card_;
  float closeEarlyAt_ = -1.0f;
  int loadRequests_ = 0;
};

}  // namespace engine
