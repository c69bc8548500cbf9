/*
 * Turns one tick count into calendar parts, universal or local time and a 64-bit stamp, and back
 * again. Raw ticks enter through a clamping constructor, so the calendar split and the stamp's bit
 * layout can rely on 0 to MaxTicks. Calendar parts pass through a day number relative to 1970,
 * which kEpochDays shifts to the tick origin. Zone conversions ask GameClock for the offset, and
 * GameClock::Now in turn relies on ToLocalTime.
 */
#include "game/common/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "game/common/GameClock.h"

namespace game {
namespace {

constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr uint64_t kLocalMask = 0x8000000000000000ull;
constexpr int64_t kTicksCeiling = 0x4000000000000000ll;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719162;

int64_t Clamp(int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Days since 1970-01-01 of a civil date (the well-known era-based algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end, where it shifts no other month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March span 153 days, so the division gives the days before each month: April
  // gives (153 * 1 + 2) / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far before dividing by 365. For 1970-01-01 doe is 135080,
  // and (135080 - 92 + 3 - 0) / 365 gives 369, which with era 4 is the March-based year 1969.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  *month = static_cast<int>(m);
  *day = static_cast<int>(d);
}

}  // namespace

DateTime::DateTime(int64_t ticks, Kind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  auto made = Make(year, month, day, hour, minute, second, kind);
  if (!made) throw std::out_of_range("no such date and time");
  *this = *made;
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       Kind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  return DateTime(
      days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond, kind);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void DateTime::Civil(int* year, int* month, int* day) const {
  CivilFromDays(ticks_ / TicksPerDay - kEpochDays, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return d;
}
int DateTime::Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compared before adding, because the sum itself could overflow int64_t.
  if (ticks > 0 && ticks_ > MaxTicks - ticks) return DateTime(MaxTicks, kind_);
  if (ticks < 0 && ticks_ < -ticks) return DateTime(0, kind_);
  return DateTime(ticks_ + ticks, kind_);
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddTicks(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}
DateTime DateTime::AddDays(double days) const {
  return AddTicks(std::llround(days * static_cast<double>(TicksPerDay)));
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == Kind::Utc) return *this;
  // The offset is a function of universal time: estimate the universal moment first, then take
  // the offset in force there (this settles the hour around a daylight-saving change).
  int64_t guess = ticks_ - GameClock::UtcOffsetTicks(ticks_);
  // Say the offset goes from +1 h to +2 h at 01:00 universal. Local 01:30, read as universal,
  // first gets +2 h and a guess of 23:30 the day before; there +1 h is in force, so the result is
  // 00:30.
  return DateTime(ticks_ - GameClock::UtcOffsetTicks(guess), Kind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == Kind::Local) return *this;
  return DateTime(ticks_ + GameClock::UtcOffsetTicks(ticks_), Kind::Local);
}

int64_t DateTime::ToBinary() const {
  if (kind_ == Kind::Local) {
    // Computed here rather than through ToUniversalTime, whose result is clamped: a negative value
    // would become 0 and lose its time of day.
    int64_t utc = ticks_ - GameClock::UtcOffsetTicks(ticks_ - GameClock::UtcOffsetTicks(ticks_));
    // A local moment just after 0001-01-01 east of Greenwich has negative universal ticks; they
    // are kept below the ceiling so that reading can tell them apart.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
  }
  // MaxTicks is below 2^62, so the ticks never reach the two kind bits.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

std::optional<DateTime> DateTime::FromBinary(int64_t stamp) {
  uint64_t bits = static_cast<uint64_t>(stamp);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  if (bits & kLocalMask) {
    // Values in the last day below the ceiling stand for negative universal ticks: the ceiling
    // minus one hour becomes minus one hour, and an offset of +2 h then gives 01:00 on the first
    // day.
    if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
    // Only the offset lookup uses the clamped moment; the sum below still starts from the negative
    // ticks.
    int64_t utc = Clamp(ticks);
    ticks += GameClock::UtcOffsetTicks(utc);
    // A time just before the start of the calendar wraps to the same time of its first day.
    if (ticks < 0) ticks += TicksPerDay;
    // Checked before construction, since the constructor would clamp an out-of-range moment
    // instead of reporting it.
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, Kind::Local);
  }
  // Without the top bit the kind is unspecified (0) or universal (1).
  if (ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, static_cast<Kind>(bits >> 62));
}

std::string DateTime::ToString() const {
  int y, m, d;
  Civil(&y, &m, &d);
  char buffer[96];  // room for any int, so the text is never cut
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
  return buffer;
}

}  // namespace game
