// The mission and battle-pass screens in the real gameplay scene, driven through taps.
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "engine/services/Services.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/BattlePassUpgradeUI.h"
#include "game/progression/DailyMissionUI.h"
#include "game/progression/MissionManager.h"
#include "game/progression/ProgressionLook.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"

namespace game::testing {
namespace {

TEST(ProgressionLookTest, TheProgressBarIsFullForAnAmountOfZeroAndStaysInsideItsTrack) {
  struct Case {
    int64_t progress, amount;
    int width;
  };
  // The width is the completed share of a 400-wide track: 1 of 3 gives 133.3, cut to 133. 15 of 10
  // would give 600 and is held at 400, and a negative progress is held at 0. An amount of zero or
  // less counts as full, which also avoids a division by zero.
  const Case cases[] = {{0, 10, 0},  {5, 10, 200}, {1, 3, 133}, {15, 10, 400},
                        {-4, 10, 0}, {0, 0, 400},  {7, -1, 400}};
  for (const Case& c : cases)
    EXPECT_EQ(ProgressionLook::ProgressBarWidth(c.progress, c.amount, 400), c.width)
        << c.progress << "/" << c.amount;
}

// The gameplay scene started again on a day of the pass's first week, whatever today is (the
// screens follow the reload).
struct ProgressionScene {
  // The member m is built before this body runs, so the scene already exists when the clock is
  // frozen. The clock must be set before LoadProgression so that the reload sees the chosen day.
  ProgressionScene() {
    engine::Services::Get().clock().SetUtcOffset(std::chrono::minutes(0));
    engine::Services::Get().clock().Freeze(engine::Clock::TimePoint(
        std::chrono::sys_days(std::chrono::year(2026) / std::chrono::month(3) / std::chrono::day(5)) +
        std::chrono::hours(10)));
    GameController::LoadProgression();
    // Gives the running scene a moment to follow the reload before a test taps anything.
    m.driver->Run(0.1f);
  }
  MatchScene m;
  // Null while no message box is open, which the daily test uses to show that a tap had no effect.
  MessageBoxUI* Box() { return MessageBoxManager::gInstance()->TopBox(); }
  void Ok() {
    // A fatal assertion leaves just this helper; the calling test carries on after the failure is
    // recorded.
    ASSERT_NE(Box(), nullptr);
    // Scene time passes on both sides of the tap, so the box can settle before it is pressed and
    // be gone before the next tap.
    m.driver->Run(0.6f);
    m.driver->Tap(Box()->btnOk.get());
    m.driver->Run(0.6f);
  }
};

TEST(ProgressionScreens, ADailyMissionIsCollectedOnceThenAFreshSetComesForAnAd) {
  ProgressionScene s;
  ASSERT_EQ(MissionManager::todayMissions().size(), 4u);
  ASSERT_TRUE(s.m.driver->Tap("MenuUI", "Group/Left/Mission"));
  s.m.driver->Run(0.6f);
  DailyMissionUI* screen = DailyMissionUI::gInstance();
  ASSERT_TRUE(screen->IsShow);

  DailyMission& first = *MissionManager::todayMissions()[0];
  // The tap itself succeeds because the button is there; the missing message box shows that
  // nothing was collected.
  EXPECT_TRUE(s.m.driver->Tap("DailyMissionUI", "Group/Content/Missions/Item0/Collect"));
  EXPECT_EQ(s.Box(), nullptr) << "an unfinished mission's button does nothing";
  MissionManager::AddMissionProgress(first.type, first.GetAmount());
  ASSERT_TRUE(s.m.driver->Tap("DailyMissionUI", "Group/Content/Missions/Item0/Collect"));
  EXPECT_NE(s.Box()->lblTextField->text.find("You got\n" + std::to_string(first.GetReward()) + " :coin"),
            std::string::npos);
  EXPECT_EQ(UserData::Coin(), first.GetReward());
  s.Ok();
  // Here the tap must fail, since Tap returns false when the row is hidden. The unchanged coin
  // total confirms that there was no second payout.
  EXPECT_FALSE(s.m.driver->Tap("DailyMissionUI", "Group/Content/Missions/Item0/Collect"))
      << "a taken row hides";
  EXPECT_EQ(UserData::Coin(), first.GetReward());

  // The first mission is already taken, and collecting it again pays nothing, so the loop can run
  // over all of them.
  for (const auto& m : MissionManager::todayMissions()) {
    m->SetProgress(m->GetAmount());
    MissionManager::CollectDailyMission(*m);
  }
  // The missions were collected behind the screen's back, so it needs some scene time to swap the
  // list for the offer.
  s.m.driver->Run(0.1f);
  ASSERT_TRUE(screen->adOffer->activeSelf()) << "all four taken: the offer replaces the list";
  ASSERT_TRUE(s.m.driver->Tap("DailyMissionUI", "Group/Content/AdOffer/WatchVideo"));
  EXPECT_TRUE(screen->adPending());
  // A second tap while the ad is pending. Its result is left unchecked; what counts is that the
  // wait still ends with a fresh set.
  s.m.driver->Tap("DailyMissionUI", "Group/Content/AdOffer/WatchVideo");
  // The ad finishes in scene time, so the test polls for up to 10 seconds instead of assuming a
  // fixed length.
  ASSERT_TRUE(s.m.driver->WaitUntil([screen] { return !screen->adPending(); }, 10.0f));
  EXPECT_FALSE(MissionManager::AllDailyTaken());
  EXPECT_TRUE(screen->missionGroup->activeSelf());
  EXPECT_FALSE(screen->adOffer->activeSelf());
  for (const auto& m : MissionManager::todayMissions()) EXPECT_EQ(m->Progress(), 0);
}

TEST(ProgressionScreens, TheBattlePassPaysAFreeRewardAndAsksForTheUpgradeOnAPaidOne) {
  ProgressionScene s;
  // Enough points to make level 1 collectable, set before the screen is opened.
  UserData::SetBattlePassPoint(150);
  ASSERT_TRUE(s.m.driver->Tap("MenuUI", "Group/Right/BattlePass"));
  s.m.driver->Run(0.6f);
  // A reference into the manager's data, so the checks below see the taken flags that the taps
  // change. It must not be held across a reload of the pass.
  BattlePassRewardLevel& level1 = BattlePassManager::battlePassData().battlePassRewardsLevels.at(1);
  // The payout is checked as a difference, so the test does not depend on the starting balance.
  const int64_t coins = UserData::Coin();
  ASSERT_TRUE(s.m.driver->Tap("BattlePassUI", "Group/Content/Rewards/Track/Level1/Free"));
  EXPECT_TRUE(level1.rewardsFree->IsTook());
  EXPECT_EQ(UserData::Coin(), coins + level1.rewardsFree->currencyReward.value);

  BattlePassUpgradeUI* upgrade = BattlePassUpgradeUI::gInstance();
  ASSERT_TRUE(s.m.driver->Tap("BattlePassUI", "Group/Content/Rewards/Track/Level1/Paid1"));
  s.m.driver->Run(0.6f);
  EXPECT_FALSE(level1.rewardsPaid1->IsTook());
  ASSERT_TRUE(upgrade->IsShow) << "a paid reward without the upgrade opens the offer";
  // One gem short of the price of 600: the tap lands, but the gems stay, the pass is not upgraded
  // and the offer remains open.
  UserData::SetGem(599);
  ASSERT_TRUE(s.m.driver->Tap("BattlePassUpgradeUI", "Group/Content/Gem"));
  EXPECT_FALSE(BattlePassManager::IsUpgradePass());
  EXPECT_EQ(UserData::Gem(), 599);
  EXPECT_TRUE(upgrade->IsShow);
  // Exactly the price is enough and leaves 0 gems.
  UserData::SetGem(600);
  s.m.driver->Run(0.6f);
  ASSERT_TRUE(s.m.driver->Tap("BattlePassUpgradeUI", "Group/Content/Gem"));
  EXPECT_TRUE(BattlePassManager::IsUpgradePass());
  EXPECT_EQ(UserData::Gem(), 0);
  // The offer needs scene time to close before the pass screen under it is tapped again.
  s.m.driver->Run(0.6f);
  EXPECT_FALSE(upgrade->IsShow);
  // The same button that opened the offer now pays the reward directly, because the pass is
  // upgraded.
  ASSERT_TRUE(s.m.driver->Tap("BattlePassUI", "Group/Content/Rewards/Track/Level1/Paid1"));
  EXPECT_TRUE(level1.rewardsPaid1->IsTook());
}

}  // namespace
}  // namespace game::testing
