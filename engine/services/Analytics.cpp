/*
 * Turns each event into a timestamped record, appends it to a file as one JSON line when a path is
 * set, and keeps it in a bounded in-memory queue. The file is opened by the first write, and a
 * failed write changes neither the queue nor the count.
 */
#include "engine/services/Analytics.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/services/Clock.h"

namespace engine {
namespace {
std::string IsoUtc(Clock::TimePoint t) {
  // Rounds down to the whole second, so 10:00:00.9 is written as 10:00:00Z.
  std::time_t secs = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(t));
  std::tm utc{};
  gmtime_r(&secs, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}
}  // namespace

Analytics::~Analytics() {
  if (out_) std::fclose(out_);
}

// Clearing the failure flag lets a new path give its own warning. Recent events and the count
// carry on.
void Analytics::SetFile(const std::string& path) {
  if (out_) std::fclose(out_);
  out_ = nullptr;
  path_ = path;
  reportedFailure_ = false;
}

void Analytics::LogEvent(const std::string& name, const Json& parameters) {
  Json params = parameters.is_object() ? parameters : Json::object();
  // A bare 5 becomes {"value": 5}, while null becomes an empty object.
  if (!parameters.is_object() && !parameters.is_null()) params["value"] = parameters;
  AnalyticsEvent e{name, std::move(params), IsoUtc(Clock::Now())};
  ++count_;
  if (!path_.empty()) {
    Json line = {{"time", e.time}, {"event", e.name}, {"params", e.parameters}};
    // Invalid UTF-8 in a name or value is replaced rather than failing the whole line.
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
  }
  recent_.push_back(std::move(e));
  // The 257th event pushes out the oldest, but count_ keeps rising.
  if (recent_.size() > kRecentLimit) recent_.pop_front();
}

std::vector<std::string> Analytics::RecentNames() const {
  std::vector<std::string> out;
  for (const auto& e : recent_) out.push_back(e.name);
  return out;
}

void Analytics::Append(const std::string& line) {
  // While the file is not open, every event tries to open it again.
  if (!out_) out_ = std::fopen(path_.c_str(), "a");
  // Flushing each line puts it in the file without waiting for a close.
  bool ok = out_ && std::fputs((line + "\n").c_str(), out_) >= 0 && std::fflush(out_) == 0;
  if (ok || reportedFailure_) return;
  reportedFailure_ = true;
  Log::Warn("analytics: cannot write " + path_ + " (" + std::strerror(errno) +
            "); events are kept in memory only");
}

}  // namespace engine
