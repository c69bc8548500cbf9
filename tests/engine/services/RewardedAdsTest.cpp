#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {
// Records every event of the stand-in as "event:unit" in order.
struct RewardedAdsStandIn : ::testing::Test {
  void SetUp() override {
    // These three delays are what the Run times in the tests are measured against.
    ads.script().initSeconds = 0.5f;
    ads.script().loadSeconds = 1.0f;
    ads.script().showSeconds = 3.0f;
    subs.push_back(ads.OnInitialized.Subscribe([this] { log.push_back("initialized"); }));
    subs.push_back(ads.OnAdLoaded.Subscribe([this](const std::string& u) { log.push_back("loaded:" + u); }));
    subs.push_back(ads.OnAdLoadFailed.Subscribe(
        [this](const std::string& u, const std::string&) { log.push_back("loadFailed:" + u); }));
    subs.push_back(
        ads.OnAdDisplayed.Subscribe([this](const std::string& u) { log.push_back("displayed:" + u); }));
    subs.push_back(ads.OnAdDisplayFailed.Subscribe(
        [this](const std::string& u, const std::string&) { log.push_back("displayFailed:" + u); }));
    subs.push_back(ads.OnAdReceivedReward.Subscribe(
        [this](const std::string& u, const AdReward&) { log.push_back("reward:" + u); }));
    subs.push_back(ads.OnAdHidden.Subscribe([this](const std::string& u) { log.push_back("hidden:" + u); }));
  }
  // Runs while the fixture's members still exist, so the services go before the log that the
  // handlers write to. The ads reference must not be used after this.
  void TearDown() override { Services::Reset(); }

  void Run(float seconds) {
    // Steps of 0.1 s. The small margin stops float error in the summed time from adding a step, so
    // Run(0.5f) makes five updates, not six.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) ads.Update(0.1f);
  }
  void ReadyAd() {
    ads.Initialize("key");
    Run(0.5f);
    ads.LoadAd("rv");
    Run(1.0f);
    // A fatal check in a helper leaves only the helper; the calling test goes on.
    ASSERT_TRUE(ads.IsAdReady("rv"));
    // Drops the setup events so a test sees just its own.
    log.clear();
  }

  // Bound after the reset in SetUp: a reset replaces the services object.
  RewardedAds& ads = (Services::Reset(), Services::Get().ads());
  std::vector<std::string> log;
  std::vector<Subscription> subs;
};
}  // namespace

TEST_F(RewardedAdsStandIn, InitialiseLoadShowEndsWithRewardThenClose) {
  ads.Initialize("key");
  EXPECT_TRUE(log.empty());
  Run(0.5f);
  EXPECT_TRUE(ads.initialized());
  ads.LoadAd("rv");
  // 0.9 s and then 0.1 s straddle the 1 s load, so the ad must become ready at the end and not
  // before.
  Run(0.9f);
  EXPECT_FALSE(ads.IsAdReady("rv"));
  Run(0.1f);
  EXPECT_TRUE(ads.IsAdReady("rv"));

  ads.ShowAd("rv");
  EXPECT_TRUE(ads.card().visible);
  EXPECT_EQ(log.size(), 2u);  // nothing delivered from inside the call
  Run(1.0f);
  EXPECT_NEAR(ads.card().secondsLeft(), 2.0f, 1e-3f);
  Run(2.0f);
  EXPECT_FALSE(ads.card().visible);
  // The reward has to come before the close.
  EXPECT_EQ(log,
            (std::vector<std::string>{"initialized", "loaded:rv", "displayed:rv", "reward:rv", "hidden:rv"}));
  EXPECT_FALSE(ads.IsAdReady("rv"));  // used up; the next one must be loaded
}

TEST_F(RewardedAdsStandIn, EarlyCloseHidesWithoutReward) {
  ReadyAd();
  // One second is well short of the 3 s show, so no reward is due.
  ads.script().closeNextEarlyAfter = 1.0f;
  ads.ShowAd("rv");
  Run(1.0f);
  EXPECT_FALSE(ads.card().visible);
  EXPECT_EQ(log, (std::vector<std::string>{"displayed:rv", "hidden:rv"}));

  // The card's own close button before the time is up does the same.
  log.clear();
  ads.LoadAd("rv");
  Run(1.0f);
  ads.ShowAd("rv");
  Run(2.0f);
  ads.CloseAd();
  // One more update gives the close event a chance to be delivered.
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded:rv", "displayed:rv", "hidden:rv"}));
}

TEST_F(RewardedAdsStandIn, ShowFailsWhenNotReadyOrScriptedToFail) {
  ads.ShowAd("rv");
  Run(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"displayFailed:rv"}));
  EXPECT_FALSE(ads.card().visible);

  ReadyAd();
  ads.script().failNextShow = true;
  ads.ShowAd("rv");
  // Longer than the 3 s show, so a late reward or close would turn up in the log.
  Run(4.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"displayFailed:rv"}));
  // A failed show uses the ad up too.
  EXPECT_FALSE(ads.IsAdReady("rv"));
}

TEST_F(RewardedAdsStandIn, ScriptedLoadOutcomesComeInOrderAndLoadsBeforeInitFail) {
  ads.LoadAd("rv");
  Run(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"loadFailed:rv"}));

  ads.Initialize("key");
  Run(0.5f);
  // Each load takes the next outcome from this list.
  ads.script().nextLoads = {false, false, true};
  log.clear();
  for (int i = 0; i < 3; ++i) {
    ads.LoadAd("rv");
    ads.LoadAd("rv");  // a second request while one is loading is ignored
    Run(1.0f);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"loadFailed:rv", "loadFailed:rv", "loaded:rv"}));
  // One request before initialising and three in the loop; the ignored repeats are not counted.
  EXPECT_EQ(ads.loadRequests(), 4);
}

TEST_F(RewardedAdsStandIn, PumpAdvancesByRealFrameTimeOncePerFrame) {
  Time::Reset();
  ads.Initialize("key");
  Services::Get().Pump();
  for (int i = 0; i < 20; ++i) {
    Time::BeginFrame(1.0f / 60.0f);
    Services::Get().Pump();
    // 20 frames of 1/60 s make 0.33 s. Counted twice they would make 0.67 s and pass the 0.5 s
    // needed to initialise.
    Services::Get().Pump();  // a second pump in the same frame adds nothing
  }
  EXPECT_FALSE(ads.initialized());  // 1/3 s < 0.5 s
  // Twelve more frames bring the total to 32/60 s, about 0.53 s, just past the delay.
  for (int i = 0; i < 12; ++i) {
    Time::BeginFrame(1.0f / 60.0f);
    Services::Get().Pump();
  }
  EXPECT_TRUE(ads.initialized());
}
