/*
 * Pins down how ProfileStorage encodes integer lists, amounts, truth values, days and moments as
 * store entries, and the DateTime arithmetic they rest on. The tests work from both ends: some
 * write through a setter and compare the raw entry, others plant a raw entry through Store() and
 * read it back with the getter. Malformed entries must give the caller's or the built-in default.
 * The moment test also changes the clock's UTC offset between writing and reading, so its steps
 * depend on their order.
 */
#include "game/data/ProfileStorage.h"
#include "tests/game/data/DataTestSupport.h"

namespace game {
namespace {

using testing::DataTest;
using Kind = DateTime::Kind;

class ProfileStorageTest : public DataTest {};

TEST_F(ProfileStorageTest, ListTextsEndEveryElementWithTheSeparatorAndReadBackLeniently) {
  EXPECT_EQ(ProfileStorage::FormatIntList({3, 7}, ','), "3,7,");
  EXPECT_EQ(ProfileStorage::FormatIntList({3, 7}, '_'), "3_7_");
  EXPECT_EQ(ProfileStorage::FormatIntList({}, '-'), "");

  struct Case {
    const char* text;
    char separator;
    std::vector<int> values;
    // Counts elements that hold something other than blanks yet give no 32-bit integer. Empty
    // elements are skipped without counting, so ",,," gives 0 while "3,x,7," gives 1.
    int dropped;
  } cases[] = {
      {"3,7,", ',', {3, 7}, 0},
      {"3,7", ',', {3, 7}, 0},  // a missing last separator still reads
      {"", ',', {}, 0},
      {",,,", ',', {}, 0},
      {"3,,7,", ',', {3, 7}, 0},
      {"_ _  _", '_', {}, 0},  // a pool of blanks is empty
      {" 3_ 7 _", '_', {3, 7}, 0},
      {"-4-", ',', {}, 1},  // "-4-" is no number when the separator is ','
      {"0-1-2-3-4", '-', {0, 1, 2, 3, 4}, 0},
      {"3,x,7,", ',', {3, 7}, 1},       // a bad element is dropped, the rest kept
      {"99999999999,5,", ',', {5}, 1},  // beyond 32 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts at -1 so that a parse which never sets the count fails even in the rows that expect
    // 0.
    int dropped = -1;
    EXPECT_EQ(ProfileStorage::ParseIntList(c.text, c.separator, &dropped), c.values);
    EXPECT_EQ(dropped, c.dropped);
  }
}

TEST_F(ProfileStorageTest, AmountsAreDecimalTextsAndUnreadableOnesGiveTheDefault) {
  ProfileStorage::SetInt64("Coin", 9000000000000000000);
  EXPECT_EQ(Store().GetString("Coin"), "9000000000000000000");
  EXPECT_EQ(ProfileStorage::GetInt64("Coin"), 9000000000000000000);
  ProfileStorage::SetInt64("Coin", -42);
  EXPECT_EQ(Store().GetString("Coin"), "-42");

  struct Case {
    const char* stored;
    int64_t read;
  } cases[] = {{"123", 123}, {" +77 ", 77}, {"12abc", 5}, {"", 5}, {"99999999999999999999", 5}, {"1.5", 5}};
  // No row stores a text that spells 5, so reading 5 means the default was used. The whole text
  // must be a number: "12abc" is refused rather than read as 12, while outer blanks and a plus
  // sign are accepted.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Store().SetString("Amount", c.stored);
    EXPECT_EQ(ProfileStorage::GetInt64("Amount", 5), c.read);
  }
  Store().SetInt("Amount", 12);  // an integer where a text belongs
  EXPECT_EQ(ProfileStorage::GetInt64("Amount", 5), 5);
  EXPECT_EQ(ProfileStorage::GetInt64("Absent", 5), 5);
}

TEST_F(ProfileStorageTest, TruthValuesAreOneOrAnythingElse) {
  // The 2 and -1 rows rule out a plain non-zero test: just 1 reads as true.
  struct Case {
    int stored;
    bool read;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    Store().SetInt("Flag", c.stored);
    EXPECT_EQ(ProfileStorage::GetBool("Flag"), c.read) << c.stored;
  }
  // The entry's type counts as well as its value, so the text "1" reads as false.
  Store().SetString("Flag", "1");
  EXPECT_FALSE(ProfileStorage::GetBool("Flag"));
  ProfileStorage::SetBool("Flag", true);
  EXPECT_EQ(Store().GetInt("Flag"), 1);
}

TEST_F(ProfileStorageTest, DaysAreWrittenWithoutLeadingZerosAndReadAtMidnight) {
  // The afternoon time is there to be lost: the entry holds just day, month and year, in that
  // order.
  ProfileStorage::SetDay("Day", DateTime(2024, 3, 5, 17, 45));
  EXPECT_EQ(Store().GetString("Day"), "5:3:2024");

  Store().SetString("Day", "31:12:2023");
  DateTime day = ProfileStorage::GetDay("Day");
  EXPECT_EQ(day.ToString(), "2023-12-31 00:00:00");

  EXPECT_EQ(ProfileStorage::GetDay("Absent"), DateTime(1970, 1, 1));
  // Impossible dates are refused rather than carried over, so "31:2:2023" gives the default and
  // not a day in March. Too few fields fail in the same way.
  for (const char* bad : {"31:2:2023", "a:b:c", "1:1", "", "0:1:2020", "1:13:2020"}) {
    Store().SetString("Day", bad);
    EXPECT_EQ(ProfileStorage::GetDay("Day"), DateTime(1970, 1, 1)) << bad;
  }
  // Fields after the third are ignored, unlike missing ones.
  Store().SetString("Day", "29:2:2024:extra");
  EXPECT_EQ(ProfileStorage::GetDay("Day"), DateTime(2024, 2, 29));
}

TEST_F(ProfileStorageTest, MomentsKeepTheirKindAndLocalOnesFollowTheTimeZone) {
  // The default is the unspecified 1970-01-01 00:00.
  DateTime fallback = ProfileStorage::GetMoment("Absent");
  // That is 719162 days from 0001-01-01 at 864000000000 ticks a day.
  EXPECT_EQ(fallback.Ticks(), 621355968000000000);
  EXPECT_EQ(fallback.kind(), Kind::Unspecified);
  EXPECT_EQ(fallback.ToString(), "1970-01-01 00:00:00");

  DateTime utc(2024, 3, 5, 10, 30, 0, Kind::Utc);
  ProfileStorage::SetMoment("Moment", utc);
  // The top two bits of the 64-bit value hold the kind and the rest the ticks. Universal time is
  // 01, hence bit 62 alone is added.
  EXPECT_EQ(Store().GetString("Moment"), std::to_string(utc.Ticks() | (int64_t{1} << 62)));
  EXPECT_EQ(ProfileStorage::GetMoment("Moment").kind(), Kind::Utc);
  EXPECT_EQ(ProfileStorage::GetMoment("Moment"), utc);

  // A local moment is stored as universal ticks with the top bit set...
  GameClock::SetFixedUtcOffsetMinutes(7 * 60);
  DateTime local(2024, 3, 5, 17, 30, 0, Kind::Local);
  ProfileStorage::SetMoment("Moment", local);
  // Read as unsigned because the local kind sets the sign bit. Shifting the negative signed value
  // by 62 would give -2, not the 2 compared below.
  uint64_t stored = static_cast<uint64_t>(*ProfileStorage::ParseInt64(Store().GetString("Moment")));
  EXPECT_EQ(stored >> 62, 2u);
  EXPECT_EQ(static_cast<int64_t>(stored & ~(uint64_t{3} << 62)), utc.Ticks());
  DateTime back = ProfileStorage::GetMoment("Moment");
  EXPECT_EQ(back.kind(), Kind::Local);
  // 10:30 universal plus seven hours is 17:30, so the offset taken off on writing is added again
  // on reading.
  EXPECT_EQ(back.ToString(), "2024-03-05 17:30:00");

  // ...and read in another zone it is the same instant on that zone's clock.
  GameClock::SetFixedUtcOffsetMinutes(-5 * 60);
  EXPECT_EQ(ProfileStorage::GetMoment("Moment").ToString(), "2024-03-05 05:30:00");

  // Not numbers, beyond 64 bits, or ticks past 9999-12-31.
  for (const char* bad : {"garbage", "1e5", "99999999999999999999", "4611686018427387903"}) {
    // The last text is 2^62 - 1: it fits 64 bits and its kind bits are clear, so it is the range
    // check on the ticks that must refuse it.
    Store().SetString("Moment", bad);
    EXPECT_EQ(ProfileStorage::GetMoment("Moment").Ticks(), 621355968000000000) << bad;
  }
}

TEST(DateTime, CalendarArithmeticMatchesTheCivilCalendar) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // The constructor stops at whole seconds, so one second less one tick is added to reach the very
  // last tick of year 9999.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks() + DateTime::TicksPerSecond - 1, DateTime::MaxTicks);
  EXPECT_TRUE(DateTime::Make(2024, 2, 29));
  EXPECT_FALSE(DateTime::Make(2023, 2, 29));
  // Century years are leap years only when 400 divides them, which parts 1900 from 2000.
  EXPECT_FALSE(DateTime::Make(1900, 2, 29));
  EXPECT_TRUE(DateTime::Make(2000, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 5).DayOfWeek(), 2);  // a Tuesday
  // One hour from 23:00 on 31 December carries through day, month and year at once.
  DateTime d = DateTime(2023, 12, 31, 23, 0).AddSeconds(3600);
  EXPECT_EQ(d.ToString(), "2024-01-01 00:00:00");
  EXPECT_EQ(DateTime(2024, 3, 5, 13, 14, 15).Date().ToString(), "2024-03-05 00:00:00");
}

}  // namespace
}  // namespace game
