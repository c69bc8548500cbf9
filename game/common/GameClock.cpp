/*
 * Reads the engine's clock as calendar time by converting between nanoseconds since 1970 and
 * 100-nanosecond ticks since year 1. Now and Today start from UtcNow and go through DateTime's
 * local conversion, which calls back into UtcOffsetTicks, so the zone is looked up in one place.
 */
#include "game/common/GameClock.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/services/Services.h"

namespace game {
namespace {

engine::Clock& TheClock() { return engine::Services::Get().clock(); }

// The engine's instants count nanoseconds, which reach about 292 years either side of 1970;
// calendar moments beyond that are held at the nearest end.
constexpr int64_t kNanosPerTick = 100;
constexpr int64_t kTickLimit = std::numeric_limits<int64_t>::max() / kNanosPerTick;

}  // namespace

DateTime GameClock::UtcNow() {
  auto since = engine::Clock::Now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / kNanosPerTick;
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTime::Kind::Utc);
}

DateTime GameClock::Now() { return UtcNow().ToLocalTime(); }

// The time of day is cut off after the shift to local time, so the day changes at local midnight.
DateTime GameClock::Today() { return Now().Date(); }

int64_t GameClock::UtcOffsetTicks(int64_t utcTicks) {
  const std::chrono::sys_seconds at{
      std::chrono::seconds((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond)};
  return TheClock().utcOffsetAtSeconds(at).count() * DateTime::TicksPerSecond;
}

void GameClock::SetFixedUtcNow(DateTime utc) {
  // Clamped while still in ticks, so that the multiplication by 100 below cannot overflow int64_t.
  const int64_t ticks = std::clamp(utc.Ticks() - DateTime::UnixEpochTicks, -kTickLimit, kTickLimit);
  const auto since =
      std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::nanoseconds(ticks * kNanosPerTick));
  TheClock().Freeze(engine::Clock::TimePoint(since));
}

void GameClock::SetFixedUtcOffsetMinutes(int minutes) {
  TheClock().SetUtcOffset(std::chrono::minutes(minutes));
}

void GameClock::Reset() { TheClock().UseSystem(); }

}  // namespace game
