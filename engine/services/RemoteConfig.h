#pragma once
#include <string>

#include "engine/core/Json.h"

namespace engine {

/// Remote settings by key, read from a JSON object file in the data dir (for instance
/// {"revival_by": "rewarded_interstitial"}). No file means no values; a file that is not a JSON
/// object gets one log line naming it and the game goes on with no values.
class RemoteConfig {
 public:
  /// Replaces the values with the file's. True when the file was read and valid.
  bool LoadFile(const std::string& path);
  /// The value of `key` as text (numbers and truth values written out, objects and arrays as
  /// JSON), or `fallback` when there is none.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool Has(const std::string& key) const { return values_.contains(key); }
  /// Sets one value (tests, or values that arrive later).
  void Set(const std::string& key, const Json& value) { values_[key] = value; }
  void Clear() { values_ = Json::object(); }
  const Json& values() const { return values_; }

 private:
  Json values_ = Json::object();
};

}  // namespace engine
