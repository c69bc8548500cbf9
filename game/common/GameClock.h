#pragma once
#include <cstdint>

#include "game/common/DateTime.h"

namespace game {

/// The game's calendar: the engine's one clock (`engine::Clock` of `Services::Get()`) read as
/// `DateTime`: what "now" and "today" are for the profile's dates, the daily resets and the
/// battle-pass season. It keeps no time of its own: freezing, moving or re-zoning the engine's
/// clock (tests, scenarios, the command line) moves this calendar with it.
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

  /// Freezes the clock at `utc` (a universal moment; other kinds are taken as universal).
  static void SetFixedUtcNow(DateTime utc);
  /// A zone with a constant offset from universal time, in minutes (east positive).
  static void SetFixedUtcOffsetMinutes(int minutes);
  /// Back to the system clock and the system time zone.
  static void Reset();
};

}  // namespace game
