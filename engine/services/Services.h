#pragma once
#include <memory>
#include <string>

#include "engine/services/Analytics.h"
#include "engine/services/Clock.h"
#include "engine/services/Haptics.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/RewardedAds.h"

namespace engine {

/// The platform services the game talks to: the rewarded-ad service, analytics, remote config,
/// haptics and the wall clock. One object for the process, reached with `Services::Get()`;
/// tests start from a fresh one with `Services::Reset()` (which replaces the object, so keep no
/// references to its parts across a reset).
class Services {
 public:
  /// File names inside the data dir.
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  static constexpr const char* kRemoteConfigFile = "remote_config.json";

  static Services& Get();
  /// Replaces the services with fresh stand-ins: system clock, no data dir, no remote values.
  static void Reset();

  /// Start-up: analytics go to `dataDir`/analytics.jsonl and remote values come from
  /// `dataDir`/remote_config.json (none when it is absent).
  void Configure(const std::string& dataDir);
  const std::string& dataDir() const { return dataDir_; }

  RewardedAds& ads() { return ads_; }
  Analytics& analytics() { return analytics_; }
  RemoteConfig& remoteConfig() { return remoteConfig_; }
  Haptics& haptics() { return haptics_; }
  Clock& clock() { return clock_; }

  /// Advances the services by `realSeconds` and delivers due ad events (main thread).
  void Update(float realSeconds);
  /// Once per frame from the frame loop: Update by the real time since the last pump (read from
  /// Time::unscaledTime), so extra calls in the same frame do nothing.
  void Pump();

 private:
  RewardedAds ads_;
  Analytics analytics_;
  RemoteConfig remoteConfig_;
  Haptics haptics_;
  Clock clock_;
  std::string dataDir_;
  double lastPump_ = -1;
};

}  // namespace engine
