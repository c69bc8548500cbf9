/*
 * Checks that GameClock, the calendar view of time, and the engine's clock are one clock seen from
 * two sides. A change made through either must show in the other, for the frozen instant as well
 * as for the offset from UTC. That clock lives in the shared Services, so the fixture resets them
 * around each test; a frozen time would otherwise leak into the next.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/services/Services.h"
#include "game/common/DateTime.h"
#include "game/common/GameClock.h"

namespace game {
namespace {

using namespace std::chrono;

class GameClockTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Services::Reset(); }
  void TearDown() override { engine::Services::Reset(); }
  // Looked up on each call, so no reference to a clock is kept across a Reset.
  static engine::Clock& Clock() { return engine::Services::Get().clock(); }
};

TEST_F(GameClockTest, TheCalendarReadsTheEnginesClockAsItIsFrozenMovedAndRezoned) {
  Clock().Freeze(sys_days{2024y / March / 5} + 10h + 30min);
  EXPECT_EQ(GameClock::UtcNow().ToString(), "2024-03-05 10:30:00");
  EXPECT_EQ(GameClock::UtcNow().kind(), DateTime::Kind::Utc);

  // Moves the frozen time on to 10:30 UTC on the 6th; seven hours of offset then make it 17:30.
  Clock().Advance(hours(24));
  Clock().SetUtcOffset(hours(7));
  EXPECT_EQ(GameClock::Now().ToString(), "2024-03-06 17:30:00");
  EXPECT_EQ(GameClock::Today().ToString(), "2024-03-06 00:00:00");
  // 10:30 minus 11 hours is 23:30 on the day before.
  Clock().SetUtcOffset(minutes(-11 * 60));
  EXPECT_EQ(GameClock::Today().ToString(), "2024-03-05 00:00:00") << "west of Greenwich it is still the 5th";
}

TEST_F(GameClockTest, TheCalendarsControlsSetTheEnginesClock) {
  GameClock::SetFixedUtcNow(DateTime(2023, 12, 31, 23, 30, 0, DateTime::Kind::Utc));
  GameClock::SetFixedUtcOffsetMinutes(90);
  EXPECT_TRUE(Clock().frozen());
  EXPECT_EQ(engine::Clock::Now(), sys_days{2023y / December / 31} + 23h + 30min);
  EXPECT_EQ(engine::Clock::UtcOffset(), minutes(90));
  // 23:30 plus 90 minutes crosses midnight, and with it the year.
  EXPECT_EQ(GameClock::Now().ToString(), "2024-01-01 01:00:00");

  GameClock::Reset();
  EXPECT_FALSE(Clock().frozen());
  // The two clocks are read one after the other, so a few seconds of slack are allowed.
  EXPECT_LT(abs(duration_cast<seconds>(engine::Clock::Now() - system_clock::now())), seconds(5));
}

TEST_F(GameClockTest, DatesAtTheEndsOfTheCalendarConvertWithoutOverflow) {
  // Far beyond the engine clock's nanosecond range: the offset still applies, to the tick.
  GameClock::SetFixedUtcOffsetMinutes(-5 * 60);
  EXPECT_EQ(DateTime(9999, 12, 31, 12, 0, 0, DateTime::Kind::Utc).ToLocalTime().ToString(),
            "9999-12-31 07:00:00");
  // The opposite direction: local noon at five hours behind UTC is 17:00 UTC.
  EXPECT_EQ(DateTime(1, 1, 1, 12, 0, 0, DateTime::Kind::Local).ToUniversalTime().ToString(),
            "0001-01-01 17:00:00");
  // The system zone at those ends gives some offset of less than a day.
  GameClock::Reset();
  // Each date lies a day or more inside the calendar's end, leaving room for an offset of less
  // than a day.
  for (const DateTime& d : {DateTime(1, 1, 2, 0, 0, 0, DateTime::Kind::Utc),
                            DateTime(9999, 12, 30, 0, 0, 0, DateTime::Kind::Utc)})
    EXPECT_LT(std::abs(d.ToLocalTime() - d), DateTime::TicksPerDay) << d.ToString();
  // Freezing at a date the engine's instants cannot hold keeps the nearest one they can.
  GameClock::SetFixedUtcNow(DateTime(9000, 1, 1, 0, 0, 0, DateTime::Kind::Utc));
  // A signed 64-bit count of nanoseconds from 1970 runs out in 2262.
  EXPECT_GE(GameClock::UtcNow().Year(), 2262);
}

}  // namespace
}  // namespace game
