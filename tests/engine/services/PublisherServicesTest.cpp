/*
 * Runs the publisher services (analytics, remote config, clock and haptics) against real files in
 * a temporary folder. They hang off one global Services object, so the fixture resets it on both
 * sides of a test and no frozen clock, count or file path leaks into the next. A test usually
 * prepares a file or the clock, calls Configure on the folder, uses a service, and then checks
 * returned values, file contents and captured log lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

using namespace engine;
using namespace std::chrono;

namespace {
// A fresh data dir per test, removed afterwards.
struct PublisherServices : ::testing::Test {
  void SetUp() override {
    Services::Reset();
    // The process id and the test name keep runs that happen side by side out of each other's
    // folders.
    dir = std::filesystem::temp_directory_path() /
          ("silkstrike_services_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a crashed earlier run with the same process id may have left.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    Services::Reset();
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is fully on disk before a
  // service reads it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
  // Gives one value per line in file order, and an empty list if the file does not exist.
  std::vector<Json> AnalyticsLines() {
    std::vector<Json> out;
    std::ifstream in(dir / Services::kAnalyticsFile);
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
  }

  std::filesystem::path dir;
};

// Builds a moment in universal time: sys_days counts whole days since the epoch, and hours and
// minutes are added to it.
Clock::TimePoint At(int y, unsigned m, unsigned d, int h, int min) {
  return Clock::TimePoint(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}
}  // namespace

TEST_F(PublisherServices, AnalyticsEventsAppendAsJsonLinesWithClockTime) {
  // Frozen so that the time written with the event can be compared exactly.
  Services::Get().clock().Freeze(At(2024, 3, 5, 10, 30));
  Services::Get().Configure(dir.string());
  Analytics& a = Services::Get().analytics();
  a.LogEvent("play_000");
  a.LogEvent("Rewarded_ShopCoin", {{"amount", 50}});
  // A bare value instead of an object is stored under "value", so 7 becomes {"value": 7}; an event
  // without parameters gets an empty object.
  a.LogEvent("odd", 7);

  std::vector<Json> lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            (Json{{"time", "2024-03-05T10:30:00Z"}, {"event", "play_000"}, {"params", Json::object()}}));
  EXPECT_EQ(lines[1]["params"]["amount"], 50);
  EXPECT_EQ(lines[2]["params"]["value"], 7);
  EXPECT_EQ(a.RecentNames(), (std::vector<std::string>{"play_000", "Rewarded_ShopCoin", "odd"}));

  // A second run appends to the same file.
  Services::Reset();
  Services::Get().Configure(dir.string());
  Services::Get().analytics().LogEvent("revival");
  // Three lines from the first run and one from the second; a file truncated on opening would
  // leave just one.
  EXPECT_EQ(AnalyticsLines().size(), 4u);
}

TEST_F(PublisherServices, UnwritableAnalyticsFileLogsOnceAndKeepsEventsInMemory) {
  // The parent folder does not exist, so the file cannot be created.
  Services::Get().analytics().SetFile((dir / "missing_dir" / "a.jsonl").string());
  Log::Capture capture;
  for (int i = 0; i < 3; ++i) Services::Get().analytics().LogEvent("play_training");
  // Three failed writes give a single log line, yet all three events are still counted.
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.Contains("analytics"));
  EXPECT_EQ(Services::Get().analytics().count(), 3);
}

TEST_F(PublisherServices, RemoteConfigReadsValuesAsTextAndBadFilesFallBackWithOneLine) {
  struct Case {
    const char* content;  // null: no file
    const char* revival;
    size_t logLines;
  };
  // A missing file is normal and stays quiet. Cut-off text, a top level that is not an object and
  // an empty file each cost one line. The cut-off case follows one that set revival_by, so its
  // empty result also shows that a bad file does not leave the earlier values in place.
  const Case cases[] = {
      {nullptr, "", 0},
      {R"({"revival_by": "rewarded_interstitial", "level_cap": 40, "on": true})", "rewarded_interstitial", 0},
      {R"({"revival_by": "rewarded_interstitial")", "", 1},  // cut short
      {R"(["revival_by"])", "", 1},
      {"", "", 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir / Services::kRemoteConfigFile);
    // Null skips the write, while an empty string still creates a file of length zero; the two
    // cases expect different log counts.
    if (c.content) Write(Services::kRemoteConfigFile, c.content);
    Log::Capture capture;
    Services::Get().Configure(dir.string());
    RemoteConfig& rc = Services::Get().remoteConfig();
    EXPECT_EQ(rc.GetString("revival_by"), c.revival) << (c.content ? c.content : "(no file)");
    EXPECT_EQ(capture.lines().size(), c.logLines) << (c.content ? c.content : "(no file)");
    if (c.logLines) {
      EXPECT_TRUE(capture.Contains(Services::kRemoteConfigFile));
    }
  }
  Write(Services::kRemoteConfigFile, R"({"level_cap": 40, "on": true, "gone": null})");
  Services::Get().Configure(dir.string());
  EXPECT_EQ(Services::Get().remoteConfig().GetString("level_cap"), "40");
  EXPECT_EQ(Services::Get().remoteConfig().GetString("on"), "true");
  // A JSON null counts as absent, so the caller's default comes back, while numbers and booleans
  // are turned into text.
  EXPECT_EQ(Services::Get().remoteConfig().GetString("gone", "default"), "default");
}

TEST_F(PublisherServices, ClockCanBeFrozenMovedAndGivenAZone) {
  Clock& clock = Services::Get().clock();
  clock.Freeze(At(2023, 12, 31, 23, 30));
  clock.SetUtcOffset(hours(7));
  EXPECT_EQ(Clock::Now(), At(2023, 12, 31, 23, 30));
  EXPECT_EQ(Clock::UtcOffset(), hours(7));
  // Half past eleven universal time is already the next year on the local wall clock.
  auto local = Clock::LocalNow();
  // Rounding down to days leaves the date, and subtracting that from the local time leaves the
  // time of day: 23:30 plus 7 hours is 06:30 on 1 January.
  year_month_day ymd{floor<days>(local)};
  EXPECT_EQ(ymd, year(2024) / January / day(1));
  EXPECT_EQ(local - floor<days>(local), hours(6) + minutes(30));
  EXPECT_EQ(clock.ToUtc(local), Clock::Now());

  clock.Advance(hours(1));
  EXPECT_EQ(Clock::Now(), At(2024, 1, 1, 0, 30));
  clock.SetUtcOffset(minutes(-150));
  // Minus 150 minutes takes 00:30 back to 22:00 the day before. Local and universal time points
  // have different types, so their distances from the epoch are compared.
  EXPECT_EQ(clock.ToLocal(At(2024, 1, 1, 0, 30)).time_since_epoch(),
            (At(2023, 12, 31, 22, 0)).time_since_epoch());

  Services::Reset();
  EXPECT_FALSE(Services::Get().clock().frozen());
  // The two clocks are read at slightly different moments, so a few seconds of difference are
  // allowed.
  EXPECT_LT(abs(duration_cast<seconds>(Clock::Now() - system_clock::now())), seconds(5));
}

TEST_F(PublisherServices, ClockSettingsReadDatesMomentsAndShifts) {
  // Parse takes the current moment as an argument, so the results of relative shifts are exact
  // here.
  const Clock::TimePoint now = At(2026, 12, 25, 10, 0);
  struct Case {
    const char* text;
    Clock::TimePoint at;
  };
  // A date alone means midnight in universal time. Shifts count from now and their parts add up:
  // +1d6h30m from 25 December 10:00 gives 26 December 16:30.
  const Case good[] = {
      {"2027-03-01", At(2027, 3, 1, 0, 0)},
      {"2027-03-01T09:30", At(2027, 3, 1, 9, 30)},
      {"2027-03-01T09:30:15Z", At(2027, 3, 1, 9, 30) + seconds(15)},
      {"+2d", At(2026, 12, 27, 10, 0)},
      {"-3h", At(2026, 12, 25, 7, 0)},
      {"+1d6h30m", At(2026, 12, 26, 16, 30)},
      {"+45s", now + seconds(45)},
  };
  for (const Case& c : good) {
    std::string error;
    EXPECT_EQ(Clock::Parse(c.text, now, &error), c.at) << c.text << ": " << error;
  }
  // Refused are a missing sign, number or unit, an unknown unit, trailing text and a shift far too
  // large. Impossible dates fail as well: 30 February must not roll over into March.
  for (const char* bad : {"", "tomorrow", "+2", "+d", "2d", "+2w", "2027-02-30", "2027-13-01",
                          "2027-03-01T25:00", "2027-03-01x", "+99999999999d"}) {
    std::string error;
    EXPECT_EQ(Clock::Parse(bad, now, &error), std::nullopt) << bad;
    EXPECT_NE(error.find("expects"), std::string::npos) << bad;
  }

  // A shifted clock keeps running; freezing and advancing start from the shifted time.
  Clock& clock = Services::Get().clock();
  clock.SetShift(hours(48));
  EXPECT_LT(abs(duration_cast<seconds>(clock.now() - (system_clock::now() + hours(48)))), seconds(5));
  // Advancing stops the clock at the shifted time plus the step, here 48 hours and 5 minutes
  // ahead.
  clock.Advance(minutes(5));
  EXPECT_TRUE(clock.frozen());
  EXPECT_LT(abs(duration_cast<seconds>(clock.now() - (system_clock::now() + hours(48) + minutes(5)))),
            seconds(5));
  // Going back to system time must also drop the shift, or the clock would stay two days ahead.
  clock.UseSystem();
  EXPECT_EQ(clock.shift(), Clock::Duration{0});
}

TEST_F(PublisherServices, HapticsPulseIsCountedAndLogged) {
  Log::Capture capture;
  Services::Get().haptics().Vibrate();
  Services::Get().haptics().Vibrate();
  EXPECT_EQ(Services::Get().haptics().pulses(), 2);
  // Each pulse gets its own line, unlike the analytics failure, which is logged once.
  EXPECT_EQ(capture.lines().size(), 2u);
  Services::Reset();
  EXPECT_EQ(Services::Get().haptics().pulses(), 0);
}
