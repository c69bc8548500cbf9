#include "game/data/GameClock.h"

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

// Without a replacement the calendar follows the engine's wall clock, so that a clock moved for
// the whole game (`--clock`, a frozen test clock) moves every day and timer with it.
DateTime EngineUtcNow() {
  auto since = engine::Clock::Now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTime::Kind::Utc);
}

int64_t EngineOffset(int64_t utcTicks) {
  int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  // Dates beyond what the C library can convert use the offset of its nearest end.
  constexpr int64_t kLimit = int64_t{1} << 40;
  if (seconds > kLimit) seconds = kLimit;
  if (seconds < -kLimit) seconds = -kLimit;
  const engine::Clock::TimePoint at{std::chrono::seconds(seconds)};
  const std::chrono::minutes offset = engine::Services::Get().clock().utcOffsetAt(at);
  return static_cast<int64_t>(offset.count()) * DateTime::TicksPerMinute;
}

}  // namespace

DateTime GameClock::UtcNow() {
  auto& state = State();
  DateTime now = state.now ? state.now() : EngineUtcNow();
  return DateTime(now.Ticks(), DateTime::Kind::Utc);
}

DateTime GameClock::Now() { return UtcNow().ToLocalTime(); }

DateTime GameClock::Today() { return Now().Date(); }

int64_t GameClock::UtcOffsetTicks(int64_t utcTicks) {
  auto& state = State();
  return state.offset ? state.offset(utcTicks) : EngineOffset(utcTicks);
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
