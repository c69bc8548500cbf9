/*
 * Tests how rewarded ads are loaded, shown and paid out, using a scripted ad service and
 * hand-stepped time. AdsScene resets the clock and the services, scripts a failing first load if
 * asked to, and then adds the manager; Run moves time so that loads, retries and playing ads
 * proceed. Ask counts rewards and failures separately, which lets the tests show that an accepted
 * request settles once. RewardedOffer builds on the same ads and adds its own rule of one payout
 * per offer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/services/AdsBridge.h"
#include "game/services/AdsManager.h"
#include "game/services/RewardedOffer.h"

namespace game {
namespace {

constexpr float kAdsFrame = 1.0f / 60.0f;

struct AdsScene {
  engine::Scene scene{"Ads"};
  AdsManager* ads = nullptr;
  int completed = 0, failed = 0;

  explicit AdsScene(bool firstLoadFails = false) {
    engine::Time::Reset();
    engine::Services::Reset();
    // Set before the manager exists, so its very first load already meets the failure.
    if (firstLoadFails) service().script().loadSucceeds = false;
    ads = scene.CreateGameObject("Ads")->AddComponent<AdsManager>();
  }
  engine::RewardedAds& service() { return engine::Services::Get().ads(); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kAdsFrame + 0.5f); ++i) scene.Tick(kAdsFrame);
  }
  bool Ask() {
    return ads->ShowReward([this] { completed++; }, [this] { failed++; });
  }
};

TEST(AdsManager, FailedLoadsRetryAfterTwoFourEightSecondsAndASuccessResetsTheDelay) {
  AdsScene s(true);
  s.Run(1.4f);  // initialised, first load failed
  std::vector<float> delays;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(s.ads->retryAttemptReward, i + 1);
    // Part of the wait has already passed when it is read, so rounding recovers the full delay: 2
    // to the power of the attempt, giving 2, 4 and 8.
    delays.push_back(std::round(s.ads->secondsToRetry()));
    // The extra 1.1 s lets the retried load run and fail, which starts the next wait.
    s.Run(s.ads->secondsToRetry() + 1.1f);  // the retry, and its failure
  }
  EXPECT_EQ(delays, (std::vector<float>{2, 4, 8}));
  s.service().script().loadSucceeds = true;
  // The fourth wait is 16 s, and the remaining 1.5 s leave time for the load to succeed.
  s.Run(17.5f);
  EXPECT_EQ(s.ads->retryAttemptReward, 0) << "a loaded ad resets the back-off";
  EXPECT_TRUE(s.service().IsAdReady(s.ads->adUnitIdReward));
}

TEST(AdsManager, BackOffStopsGrowingAtSixtyFourSeconds) {
  AdsScene s(true);
  s.Run(1.4f);
  // Seven more failures would reach attempt 8 and a wait of 256 s if doubling went on. The cap
  // holds it at 64, while the attempt counter keeps rising.
  for (int i = 0; i < 7; ++i) s.Run(s.ads->secondsToRetry() + 1.1f);
  EXPECT_GE(s.ads->retryAttemptReward, 7);
  EXPECT_NEAR(s.ads->secondsToRetry(), 64.0f, 1.5f);
}

TEST(AdsManager, EveryShownAdEndsInExactlyOneCallback) {
  AdsScene s;
  s.Run(1.5f);
  ASSERT_TRUE(s.Ask());
  s.Run(4.5f);
  EXPECT_EQ(s.completed, 1);
  EXPECT_EQ(s.failed, 0);

  s.Run(1.5f);  // the next ad loads
  // Applies to the next ad only. The counters are not reset between the three cases, so each check
  // also shows that earlier ads did not report again.
  s.service().script().closeNextEarlyAfter = 1.0f;
  ASSERT_TRUE(s.Ask());
  s.Run(2.0f);
  EXPECT_EQ(s.completed, 1) << "an ad closed before its reward pays nothing";
  EXPECT_EQ(s.failed, 1);

  s.Run(1.5f);
  s.service().script().failNextShow = true;
  ASSERT_TRUE(s.Ask());
  s.Run(0.5f);
  EXPECT_EQ(s.failed, 2) << "an ad that could not be displayed settles as a failure";
  s.Run(1.5f);
  EXPECT_TRUE(s.service().IsAdReady(s.ads->adUnitIdReward)) << "and the next ad is requested";
}

TEST(AdsManager, ARequestWhileAnAdPlaysIsRefusedAndKeepsThatAdsReward) {
  AdsScene s;
  s.Run(1.5f);
  ASSERT_TRUE(s.Ask());
  s.Run(1.0f);
  engine::Log::Capture log;
  int second = 0;
  EXPECT_FALSE(s.ads->ShowReward([&] { second++; }, {}));
  EXPECT_TRUE(log.Contains("Ad not ready"));
  // Together with the second before the refused request this makes 4.5 s, the time a full ad is
  // given above.
  s.Run(3.5f);
  EXPECT_EQ(s.completed, 1) << "the playing ad still pays its own request";
  EXPECT_EQ(second, 0);
}

TEST(AdsManager, NoAdReadyRefusesWithoutRunningACallback) {
  AdsScene s;
  engine::Log::Capture log;
  // Asked before any frame has run, so no ad can have loaded. The false result is the caller's
  // only signal, as neither callback follows.
  EXPECT_FALSE(s.Ask());
  EXPECT_TRUE(log.Contains("Ad not ready"));
  s.Run(0.5f);
  EXPECT_EQ(s.completed + s.failed, 0);
}

TEST(RewardedOffer, PaysOnceAndDropsALateRewardAfterAReset) {
  AdsScene s;
  s.Run(1.5f);
  RewardedOffer offer;
  int paid = 0;
  ASSERT_TRUE(offer.Request([&] { paid++; }));
  EXPECT_FALSE(offer.Request([&] { paid++; })) << "no second request while one is pending";
  s.Run(4.5f);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(offer.taken());
  // Gives the next ad time to load, so the refusal below comes from the offer being taken and not
  // from a missing ad.
  s.Run(1.5f);
  EXPECT_FALSE(offer.Request([&] { paid++; })) << "one payout per offer";

  offer.Reset();
  // Adds 10 instead of 1, so a late payout would show as 11 and could not be mistaken for the
  // first.
  ASSERT_TRUE(offer.Request([&] { paid += 10; }));
  offer.Reset();  // the screen made a new offer while the ad played
  s.Run(4.5f);
  EXPECT_EQ(paid, 1) << "the late reward does not pay the new offer";
}

}  // namespace
}  // namespace game
