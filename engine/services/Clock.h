#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace engine {

/// The wall clock and time zone the game reads for calendar logic (daily rewards, missions,
/// seasons): the game's one clock. Normally the system's; tests, scenarios and the command line
/// freeze it at an instant, move it and pick the zone. Reached through the static helpers, which
/// use the clock of `Services::Get()`; the game's calendar (`game::GameClock`, `DateTime`) reads
/// the same clock.
class Clock {
 public:
  using Duration = std::chrono::system_clock::duration;
  /// An instant in universal time.
  using TimePoint = std::chrono::sys_time<Duration>;
  /// A wall-clock reading in the local zone (not an instant: its calendar fields are local).
  using LocalTime = std::chrono::local_time<Duration>;

  /// Now, in universal time.
  static TimePoint Now();
  /// Now, on the local wall clock.
  static LocalTime LocalNow();
  /// The local zone's offset from universal time now (east positive).
  static std::chrono::minutes UtcOffset();

  TimePoint now() const;
  LocalTime localNow() const { return ToLocal(now()); }
  /// Offset in force at an instant: the fixed one when set, else the system zone's.
  std::chrono::minutes utcOffsetAt(TimePoint t) const;
  /// The same to the second (old local mean times are not whole minutes), for any instant of
  /// the calendar: instants beyond what the system converts take the offset of its nearest end.
  std::chrono::seconds utcOffsetAtSeconds(std::chrono::sys_seconds t) const;
  /// An instant on the local wall clock, with the offset in force then.
  LocalTime ToLocal(TimePoint t) const;
  /// A local wall-clock reading back to an instant (with the offset in force now).
  TimePoint ToUtc(LocalTime t) const;

  // --- test controls ---
  /// Stops the clock at `utc`; it moves only with Advance.
  void Freeze(TimePoint utc) { frozen_ = utc; }
  /// Moves a frozen clock forward (or back with a negative duration).
  void Advance(Duration d);
  /// Uses this offset instead of the system zone's.
  void SetUtcOffset(std::chrono::minutes offset) { offset_ = offset; }
  /// Lets the clock run on, `d` ahead of the system clock (behind when negative).
  void SetShift(Duration d) { shift_ = d; }
  Duration shift() const { return shift_; }
  /// Back to the system clock and zone.
  void UseSystem();
  bool frozen() const { return frozen_.has_value(); }

  /// A clock setting from the command line or the environment, relative to `now`: a universal
  /// date "2027-03-01", a universal moment "2027-03-01T09:30" (seconds and a trailing "Z"
  /// optional), or a shift "+2d", "-3h", "+1d6h30m", "+45s". Nothing, with `error` set to a
  /// sentence that says what is expected, for any other text.
  static std::optional<TimePoint> Parse(const std::string& text, TimePoint now, std::string* error);

 private:
  std::optional<TimePoint> frozen_;
  Duration shift_{0};
  std::optional<std::chrono::minutes> offset_;
};

}  // namespace engine
