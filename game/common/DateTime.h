#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// A calendar date and time of day, counted in 100-nanosecond ticks since 0001-01-01 00:00
/// (proleptic Gregorian calendar), with a kind telling whether it is universal, local or
/// unspecified time. Local conversions use the time zone of `GameClock` (injectable for tests).
class DateTime {
 public:
  /// What the ticks are relative to.
  enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;
  /// Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
  static constexpr int64_t MaxTicks = 3155378975999999999;
  /// Ticks of 1970-01-01 00:00.
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  /// 0001-01-01 00:00, unspecified kind.
  DateTime() = default;
  /// A moment from raw ticks (0 … MaxTicks; values outside are clamped).
  explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified);
  /// A moment from calendar parts; throws std::out_of_range for a date that does not exist.
  /// Use `Make` for values that come from outside.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           Kind kind = Kind::Unspecified);
  /// A moment from calendar parts, or nothing when the parts name no real date and time.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, Kind kind = Kind::Unspecified);

  int64_t Ticks() const { return ticks_; }
  Kind kind() const { return kind_; }
  int Year() const;
  /// 1 … 12.
  int Month() const;
  /// 1 … 31.
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 0 = Sunday … 6 = Saturday.
  int DayOfWeek() const;
  /// The same day at 00:00, same kind.
  DateTime Date() const;

  /// Moves by whole ticks (clamped to the representable range), keeping the kind.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;

  /// Universal time: local moments are converted with the offset in force; unspecified ones are
  /// taken as local (as the platform does).
  DateTime ToUniversalTime() const;
  /// Local time: universal and unspecified moments are taken as universal and shifted.
  DateTime ToLocalTime() const;

  /// The 64-bit stamp: bits 0-61 ticks, bits 62-63 the kind. A local moment is written as its
  /// universal ticks with the top bit set, so it reads back right in another time zone.
  int64_t ToBinary() const;
  /// The moment of a stamp; local stamps come back in the local time in force now. Nothing for
  /// a stamp no moment gives (kind 3, ticks beyond the range).
  static std::optional<DateTime> FromBinary(int64_t stamp);

  static bool IsLeapYear(int year);
  /// 28 … 31; 0 for a month outside 1 … 12.
  static int DaysInMonth(int year, int month);

  /// "yyyy-MM-dd HH:mm:ss" (for logs and tests).
  std::string ToString() const;

  /// Moments compare by ticks alone, whatever their kind.
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
  /// The span between two moments, in ticks.
  friend int64_t operator-(const DateTime& a, const DateTime& b) { return a.ticks_ - b.ticks_; }

 private:
  void Civil(int* year, int* month, int* day) const;

  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace game
