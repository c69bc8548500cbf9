#include <gtest/gtest.h>

#include <chrono>

#include "engine/services/Services.h"
#include "game/data/ProfileStorage.h"
#include "game/data/UserData.h"
#include "game/progression/DailyReward.h"
#include "game/progression/FreeCurrencyOffer.h"
#include "game/progression/OnlineBonus.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::DataTest;
using CurrencyType = Currency::CurrencyType;

// The daily offers, the free-currency allowances and the online-bonus timer on the engine's
// clock, frozen at 2026-03-05 09:00 UTC in a zone one hour east.
class CalendarRulesTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Services::Reset();
    clock().Freeze(engine::Clock::TimePoint(std::chrono::sys_days(std::chrono::year(2026) / 3 / 5)) + 9h);
    clock().SetUtcOffset(60min);
  }
  void TearDown() override {
    engine::Services::Reset();
    DataTest::TearDown();
  }
  static engine::Clock& clock() { return engine::Services::Get().clock(); }
};

TEST_F(CalendarRulesTest, TheDailyRewardIsOfferedOncePerDayAndCyclesThroughFiveItems) {
  // A first start offers the first item and stores today; a second start that day offers nothing.
  EXPECT_EQ(DailyReward::OfferToday(), 0);
  EXPECT_EQ(ProfileStorage::GetDay("DailyRewardDay"), DateTime(2026, 3, 5));
  EXPECT_EQ(DailyReward::OfferToday(), std::nullopt);
  clock().Advance(14h);  // 23:00 UTC is already the next local day
  EXPECT_EQ(DailyReward::OfferToday(), 1);
  std::vector<int> offered;
  for (int day = 0; day < 5; ++day) {
    clock().Advance(24h);
    offered.push_back(DailyReward::OfferToday().value_or(-1));
  }
  EXPECT_EQ(offered, (std::vector<int>{2, 3, 4, 0, 1}));
}

TEST_F(CalendarRulesTest, AMissedDayDoesNotBreakTheCycle) {
  EXPECT_EQ(DailyReward::OfferToday(), 0);
  clock().Advance(3 * 24h);  // three days without a start
  EXPECT_EQ(DailyReward::OfferToday(), 1);
}

TEST_F(CalendarRulesTest, TheStoredLoginCountIsWrappedOnReading) {
  struct Case {
    int stored, read;
  };
  for (Case c : {Case{7, 2}, Case{5, 0}, Case{-1, 4}, Case{-12, 3}, Case{4, 4}}) {
    Store().SetInt("DailyReward_LoginCount", c.stored);
    EXPECT_EQ(DailyReward::LoginCount(), c.read) << c.stored;
  }
  DailyReward::SetLoginCount(5);
  EXPECT_EQ(Store().GetInt("DailyReward_LoginCount", -9), 0);
  Store().SetInt("DailyReward_LoginCount", 12);
  EXPECT_EQ(DailyReward::OfferToday(), 2);
  EXPECT_EQ(DailyReward::LoginCount(), 3);
}

TEST_F(CalendarRulesTest, FreeOffersAllowFiveViewsADayEachAndRefillAtTheDayChange) {
  FreeCurrencyOffer coins(CurrencyType::Coin), gems(CurrencyType::Gem);
  EXPECT_TRUE(coins.Refill());
  EXPECT_TRUE(gems.Refill());
  EXPECT_EQ(coins.LeftText(), "Today left: 5/5");
  EXPECT_EQ(gems.LeftText(), "Today left: 5/5");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(coins.Claim(1000));
  EXPECT_FALSE(coins.Claim(1000));  // a sixth view pays nothing
  EXPECT_EQ(UserData::Coin(), 5000);
  EXPECT_EQ(coins.Left(), 0);
  EXPECT_EQ(gems.Left(), 5);
  EXPECT_EQ(coins.RewardMessage(1000), "You got:\n1000 :coin");
  EXPECT_EQ(gems.RewardMessage(5), "You got:\n5 :gem");

  EXPECT_FALSE(coins.Refill());  // same day: no refill
  clock().Advance(15h);          // next local day
  EXPECT_TRUE(coins.Refill());
  EXPECT_EQ(coins.Left(), 5);
  EXPECT_TRUE(gems.Claim(5));
  EXPECT_EQ(UserData::Gem(), 5);
  EXPECT_EQ(gems.Left(), 4);
}

TEST_F(CalendarRulesTest, AStoredAllowanceOutsideZeroToFiveIsClamped) {
  FreeCurrencyOffer coins(CurrencyType::Coin);
  Store().SetInt("WatchVideoCoinLeftToday", -3);
  EXPECT_EQ(coins.Left(), 0);
  EXPECT_FALSE(coins.Claim(10));
  Store().SetInt("WatchVideoCoinLeftToday", 99);
  EXPECT_EQ(coins.Left(), 5);
}

TEST_F(CalendarRulesTest, TheOnlineBonusGrowsWithTheLevel) {
  EXPECT_EQ(OnlineBonus::earnAmount(), 2200);
  UserData::SetCurrentLevel(10);
  EXPECT_EQ(OnlineBonus::earnAmount(), 4000);
  UserData::SetCurrentLevel(-4);
  EXPECT_EQ(OnlineBonus::earnAmount(), 2200);
}

TEST_F(CalendarRulesTest, TheOnlineBonusIsReadyFiveMinutesAfterTheTimerStarts) {
  OnlineBonus::StartTimer();
  EXPECT_FALSE(OnlineBonus::IsReady());
  EXPECT_EQ(OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks()), "05:00");
  clock().Advance(1s);
  EXPECT_EQ(OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks()), "04:59");
  clock().Advance(4min + 58s);
  EXPECT_FALSE(OnlineBonus::IsReady());
  clock().Advance(2s);
  EXPECT_TRUE(OnlineBonus::IsReady());
  EXPECT_EQ(OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks()), "00:00");

  OnlineBonus::Pay(OnlineBonus::earnAmount());
  EXPECT_EQ(UserData::Coin(), 2200);
  EXPECT_FALSE(OnlineBonus::IsReady());
}

TEST_F(CalendarRulesTest, TheOnlineBonusTimerIgnoresZonesAndNeverWaitsLongerThanFiveMinutes) {
  OnlineBonus::StartTimer();
  clock().SetUtcOffset(-300min);  // the player flies west: the wait is unchanged
  clock().Advance(2min);
  EXPECT_EQ(OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks()), "03:00");

  clock().Advance(-3h);  // the clock is put back: the start in the future counts as now
  EXPECT_EQ(OnlineBonus::RemainingTicks(), OnlineBonus::kWaitTicks);
  clock().Advance(5min + 1s);
  EXPECT_TRUE(OnlineBonus::IsReady());

  // An older save holding a local moment is read as the universal moment it stands for.
  const DateTime local = GameClock::Now().AddSeconds(-60);
  ProfileStorage::SetMoment("LastTimeOnlineReward", local);
  EXPECT_EQ(OnlineBonus::FormatRemaining(OnlineBonus::RemainingTicks()), "04:00");
  // Hours never show: anything left is at most five minutes.
  EXPECT_EQ(OnlineBonus::FormatRemaining(3 * DateTime::TicksPerHour), "05:00");
}

}  // namespace
}  // namespace game
