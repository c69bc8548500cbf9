/*
 * Plays rewarded-ad requests through on simulated frames and counts how often their callbacks run.
 * Each test sets up an AdScene, steps it until an ad has loaded, makes a request on a
 * RewardedClaim and steps past the end of the ad.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "game/progression/RewardedClaim.h"
#include "game/services/AdsManager.h"

namespace game {
namespace {

// A scene with only the ad manager, run on the real ad stand-in (1 s to load, 4 s to watch).
struct AdScene {
  engine::Scene scene{"Ads"};
  AdScene() {
    // Time and services are global, so both are reset before the scene is built on them.
    engine::Time::Reset();
    engine::Services::Reset();
    engine::Scene::BuildScope build(scene);
    scene.CreateGameObject("Ads")->AddComponent<AdsManager>();
  }
  ~AdScene() { engine::Services::Reset(); }
  void Run(float seconds) {
    // Whole frames at 60 a second: 1.5 s becomes 90 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
};

TEST(RewardedClaim, OneRequestAtATimeAndEachPaysOnce) {
  AdScene ads;
  RewardedClaim claim;
  int paid = 0;
  EXPECT_FALSE(claim.Request([&] { ++paid; })) << "no ad is loaded yet";
  ads.Run(1.5f);
  ASSERT_TRUE(claim.Request([&] { ++paid; }));
  EXPECT_TRUE(claim.pending());
  EXPECT_FALSE(claim.Request([&] { paid += 100; })) << "a second tap while the ad plays";
  ads.Run(4.5f);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(claim.pending());
  // Two more seconds would bring out a late second payment.
  ads.Run(2.0f);
  EXPECT_EQ(paid, 1);
}

TEST(RewardedClaim, ACancelledOrFailedRequestPaysNothing) {
  AdScene ads;
  ads.Run(1.5f);
  int paid = 0, failed = 0;
  {
    RewardedClaim claim;
    ASSERT_TRUE(claim.Request([&] { ++paid; }, [&] { ++failed; }));
    claim.Cancel();  // the screen hid while the ad played
    ads.Run(4.5f);
  }
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(failed, 0);

  ads.Run(2.0f);  // the next ad loads
  RewardedClaim claim;
  // Closing after 1 s of a 4 s ad earns no reward, so the failure callback runs instead.
  engine::Services::Get().ads().script().closeNextEarlyAfter = 1.0f;
  ASSERT_TRUE(claim.Request([&] { ++paid; }, [&] { ++failed; }));
  ads.Run(2.0f);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(claim.pending());
}

}  // namespace
}  // namespace game
