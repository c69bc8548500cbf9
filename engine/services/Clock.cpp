/*
 * Answers what time it is and how far local time is from universal time, for one clock object that
 * the static helpers fetch from Services. A frozen instant takes priority over the system clock
 * plus its shift, and a fixed offset over the system's zone. Parse turns a text setting into an
 * instant, which the caller then has to apply.
 */
#include "engine/services/Clock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/services/Services.h"

namespace engine {

Clock::TimePoint Clock::Now() { return Services::Get().clock().now(); }
Clock::LocalTime Clock::LocalNow() { return Services::Get().clock().localNow(); }
std::chrono::minutes Clock::UtcOffset() {
  const Clock& c = Services::Get().clock();
  return c.utcOffsetAt(c.now());
}

Clock::TimePoint Clock::now() const {
  // The shift has no effect while the clock is frozen.
  if (frozen_) return *frozen_;
  return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now()) + shift_;
}

std::chrono::minutes Clock::utcOffsetAt(TimePoint t) const {
  if (offset_) return *offset_;
  // The cast drops leftover seconds towards zero: -17762 s becomes -296 minutes.
  return std::chrono::duration_cast<std::chrono::minutes>(
      utcOffsetAtSeconds(std::chrono::floor<std::chrono::seconds>(t)));
}

std::chrono::seconds Clock::utcOffsetAtSeconds(std::chrono::sys_seconds t) const {
  if (offset_) return *offset_;
  constexpr int64_t kLimit = int64_t{1} << 40;  // about 35,000 years either side of 1970
  const int64_t seconds = std::clamp<int64_t>(t.time_since_epoch().count(), -kLimit, kLimit);
  std::time_t secs = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A failed conversion counts as universal time.
  if (!localtime_r(&secs, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

Clock::LocalTime Clock::ToLocal(TimePoint t) const {
  // With an offset of +120 minutes, 10:00 universal reads 12:00.
  return LocalTime(t.time_since_epoch() + utcOffsetAt(t));
}

Clock::TimePoint Clock::ToUtc(LocalTime t) const {
  // This undoes ToLocal when the offset at that instant equals the one in force now, as it does
  // with a fixed offset.
  return TimePoint(t.time_since_epoch() - utcOffsetAt(now()));
}

void Clock::Advance(Duration d) {
  // A running clock is first stopped at its present reading, shift included, and stays frozen
  // afterwards.
  if (!frozen_) frozen_ = now();
  *frozen_ += d;
}

void Clock::UseSystem() {
  frozen_.reset();
  offset_.reset();
  shift_ = Duration{0};
}

namespace {

// "+1d6h30m": a sign, then one or more number-unit pairs (d, h, m, s).
std::optional<Clock::Duration> ParseShift(const std::string& text) {
  // The shortest shift has three characters, such as "+2d".
  if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  const int sign = text[0] == '-' ? -1 : 1;
  std::chrono::seconds total{0};
  size_t i = 1;
  while (i < text.size()) {
    size_t digits = i;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
    // A missing number, a missing unit or more than nine digits rejects the whole text.
    if (digits == i || digits == text.size() || digits - i > 9) return std::nullopt;
    const long long n = std::stoll(text.substr(i, digits - i));
    switch (text[digits]) {
      case 'd':
        total += std::chrono::hours(24 * n);
        break;
      case 'h':
        total += std::chrono::hours(n);
        break;
      case 'm':
        total += std::chrono::minutes(n);
        break;
      case 's':
        total += std::chrono::seconds(n);
        break;
      default:
        return std::nullopt;
    }
    i = digits + 1;
  }
  // The sign covers the whole sum: "-1d6h" is 86400 + 21600 = 108000 seconds back, not a day back
  // and six hours forward.
  return std::chrono::duration_cast<Clock::Duration>(sign * total);
}

// "2027-03-01", "2027-03-01T09:30", "2027-03-01T09:30:15", each optionally ending in "Z".
std::optional<Clock::TimePoint> ParseMoment(std::string text) {
  if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.pop_back();
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The last %c catches whatever follows the day. Three matches mean a bare date, which must be
  // ten characters long, so "2027-3-1" is refused.
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail);
  if (n == 4) {
    if (tail != 'T' && tail != ' ') return std::nullopt;
    char extra = 0;
    int m = std::sscanf(text.c_str() + 11, "%2d:%2d:%2d%c", &h, &mi, &s, &extra);
    if (m < 2 || m > 3 || text.size() < 16) return std::nullopt;
  } else if (n != 3 || text.size() != 10) {
    return std::nullopt;
  }
  using namespace std::chrono;
  // The variable named day hides the chrono type of that name, hence the full qualification.
  const year_month_day day{year(y), month(static_cast<unsigned>(mo)),
                           std::chrono::day(static_cast<unsigned>(d))};
  // day.ok() refuses dates the calendar lacks, such as 2027-02-30.
  if (y < 1970 || y > 9999 || !day.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  return Clock::TimePoint(sys_days(day).time_since_epoch() + hours(h) + minutes(mi) + seconds(s));
}

}  // namespace

// Only a shift uses `now`; a date or moment stands by itself. `error` may be null and is written
// only when both forms fail.
std::optional<Clock::TimePoint> Clock::Parse(const std::string& text, TimePoint now, std::string* error) {
  if (auto shift = ParseShift(text)) return now + *shift;
  if (auto moment = ParseMoment(text)) return moment;
  if (error)
    *error =
        "expects a universal date (2027-03-01), a moment (2027-03-01T09:30) or a shift from now "
        "(+2d, -3h, +1d6h30m, +45s), got \"" +
        text + "\"";
  return std::nullopt;
}

}  // namespace engine
