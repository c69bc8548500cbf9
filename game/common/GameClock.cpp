#include "game/common/GameClock.h"

#include <chrono>
#include <ctime>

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

DateTime SystemUtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(DateTime::UnixEpochTicks + ticks, DateTime::Kind::Utc);
}

int64_t SystemOffset(int64_t utcTicks) {
  int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  // Dates beyond what the C library can convert use the offset of its nearest end.
  constexpr int64_t kLimit = int64_t{1} << 40;
  if (seconds > kLimit) seconds = kLimit;
  if (seconds < -kLimit) seconds = -kLimit;
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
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
