/*
 * Keeps settings in one JSON object, which LoadFile replaces as a whole or leaves empty.
 */
#include "engine/services/RemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool RemoteConfig::LoadFile(const std::string& path) {
  // Clearing first means that a missing or bad file also drops values put in with Set.
  Clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) {
    Log::Warn("remote config: cannot read " + path + "; using defaults");
    return false;
  }
  // With exceptions off, bad text gives a discarded value to test for.
  Json parsed = Json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Warn("remote config: " + path + " is not a JSON object of settings; using defaults");
    return false;
  }
  values_ = std::move(parsed);
  return true;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  // A null setting counts as missing.
  if (it == values_.end() || it->is_null()) return fallback;
  // Strings return here because dump() would add quotes.
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

}  // namespace engine
