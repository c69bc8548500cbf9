#include "game/common/GameClock.h"

#include <algorithm>
#include <chrono>

#include "engine/services/Clock.h"
#include "engine/services/Services.h"

namespace game {
namespace {

struct ClockState {
  std::function<DateTime()> now;
  std::function<int64_t(int64_t)> offset;
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Without a replacement the calendar follows the services' wall clock, which is the system's
// unless a scenario or a test froze or moved it.
DateTime SystemUtcNow() {
  auto since = engine::Clock::Now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTime::Kind::Utc);
}

int64_t SystemOffset(int64_t utcTicks) {
  // Dates beyond what the clock's nanosecond instants hold (about 270 years either side of
  // 1970) use the offset of the nearest end.
  constexpr int64_t kLimit = int64_t{1} << 33;
  int64_t seconds =
      std::clamp((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond, -kLimit, kLimit);
  engine::Clock::TimePoint at{std::chrono::seconds(seconds)};
  auto offset = engine::Services::Get().clock().utcOffsetAt(at);
  return static_cast<int64_t>(offset.count()) * DateTime::TicksPerMinute;
}

}  // namespace

DateTime GameClock::UtcNow() {
  auto& state = State();
  DateTime now = state.now ? state.now() : SystemUtcNow();
  return DateTime(now.Ticks(), DateTime::Kind::Utc);
}

DateTime GameClock::Now() { return UtcNow().ToLocalTime(); }

DateTime GameClock::Today() { return Now().Date(); }

int64_t GameClock::UtcOffsetTicks(int64_t utcTicks) {
  auto& state = State();
  return state.offset ? state.offset(utcTicks) : SystemOffset(utcTicks);
}

void GameClock::SetUtcNowSource(std::function<DateTime()> source) { State().now = std::move(source); }

void GameClock::SetFixedUtcNow(DateTime utc) {
  State().now = [utc] { return utc; };
}

void GameClock::SetUtcOffsetSource(std::function<int64_t(int64_t)> source) {
  State().offset = std::move(source);
}

void GameClock::SetFixedUtcOffsetMinutes(int minutes) {
  int64_t offset = static_cast<int64_t>(minutes) * DateTime::TicksPerMinute;
  State().offset = [offset](int64_t) { return offset; };
}

void GameClock::Reset() { State() = ClockState{}; }

}  // namespace game
