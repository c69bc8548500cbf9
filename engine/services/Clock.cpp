#include "engine/services/Clock.h"

#include <algorithm>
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
  if (frozen_) return *frozen_;
  return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

std::chrono::minutes Clock::utcOffsetAt(TimePoint t) const {
  if (offset_) return *offset_;
  return std::chrono::duration_cast<std::chrono::minutes>(
      utcOffsetAtSeconds(std::chrono::floor<std::chrono::seconds>(t)));
}

std::chrono::seconds Clock::utcOffsetAtSeconds(std::chrono::sys_seconds t) const {
  if (offset_) return *offset_;
  constexpr int64_t kLimit = int64_t{1} << 40;  // about 35,000 years either side of 1970
  const int64_t seconds = std::clamp<int64_t>(t.time_since_epoch().count(), -kLimit, kLimit);
  std::time_t secs = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&secs, &local)) return std::chrono::seconds(0);
  return std::chrono::seconds(local.tm_gmtoff);
}

Clock::LocalTime Clock::ToLocal(TimePoint t) const {
  return LocalTime(t.time_since_epoch() + utcOffsetAt(t));
}

Clock::TimePoint Clock::ToUtc(LocalTime t) const {
  return TimePoint(t.time_since_epoch() - utcOffsetAt(now()));
}

void Clock::Advance(Duration d) {
  if (!frozen_) frozen_ = now();
  *frozen_ += d;
}

void Clock::UseSystem() {
  frozen_.reset();
  offset_.reset();
}

}  // namespace engine
