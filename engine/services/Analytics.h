#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "engine/core/Json.h"

namespace engine {

/// One analytics event as logged: its name, parameters (a JSON object) and UTC time
/// ("2024-03-05T10:00:00Z", from the services clock).
struct AnalyticsEvent {
  std::string name;
  Json parameters;
  std::string time;
};

/// Analytics events, appended as JSON lines ({"time":..,"event":..,"params":{..}}) to a file in
/// the data dir, and kept in memory (the latest ones) for tests. A file that cannot be written
/// gets one log line; events are never an error for the caller.
class Analytics {
 public:
  /// How many of the latest events `recent()` keeps.
  static constexpr size_t kRecentLimit = 256;

  Analytics() = default;
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  /// The JSON-lines file events go to (empty: memory only).
  void SetFile(const std::string& path);
  const std::string& file() const { return path_; }

  /// Logs an event. Parameters that are not a JSON object are kept under "value".
  void LogEvent(const std::string& name, const Json& parameters = Json::object());

  /// The latest events, oldest first.
  const std::deque<AnalyticsEvent>& recent() const { return recent_; }
  /// Names of the latest events, oldest first.
  std::vector<std::string> RecentNames() const;
  /// Events logged since start (or the last reset).
  int64_t count() const { return count_; }

 private:
  void Append(const std::string& line);

  std::string path_;
  std::FILE* out_ = nullptr;
  bool reportedFailure_ = false;
  std::deque<AnalyticsEvent> recent_;
  int64_t count_ = 0;
};

}  // namespace engine
