#pragma once
#include <cstdint>
#include <functional>

#include "game/common/DateTime.h"

namespace game {

/// The game's calendar clock and time zone: what "now" and "today" are for the profile's dates,
/// the daily resets and the battle-pass season. Both are replaceable, so tests can set any day
/// and any zone; `Reset` returns to the system clock and zone.
class GameClock {
 public:
  /// The current moment in universal time.
  static DateTime UtcNow();
  /// The current moment in local time.
  static DateTime Now();
  /// Today at 00:00, local time.
  static DateTime Today();
  /// Local time minus universal time, in ticks, in force at the universal moment `utcTicks`.
  static int64_t UtcOffsetTicks(int64_t utcTicks);

  /// Takes "now" from `source` (universal time) instead of the system clock.
  static void SetUtcNowSource(std::function<DateTime()> source);
  /// Freezes "now" at `utc` (a universal moment; other kinds are taken as universal).
  static void SetFixedUtcNow(DateTime utc);
  /// Takes the zone offset (ticks, for a universal moment in ticks) from `source`.
  static void SetUtcOffsetSource(std::function<int64_t(int64_t utcTicks)> source);
  /// A zone with a constant offset from universal time, in minutes (east positive).
  static void SetFixedUtcOffsetMinutes(int minutes);
  /// Back to the system clock and the system time zone.
  static void Reset();
};

}  // namespace game
