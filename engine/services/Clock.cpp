#include "engine/services/Clock.h"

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
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  if (!localtime_r(&secs, &local)) return std::chrono::minutes(0);
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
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
