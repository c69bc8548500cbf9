/*
 * Picks the per-user folder, names the preference file in it and opens the store there.
 */
#include "engine/store/DataDir.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

std::string DefaultDataDir() {
  char* path = SDL_GetPrefPath("", "silkstrike");
  if (!path) return "";
  // SDL allocated this buffer, so it is copied before SDL_free releases it.
  std::string dir = path;
  SDL_free(path);
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return dir;
}

std::string PreferenceFileIn(const std::string& dir) {
  return (std::filesystem::path(dir.empty() ? "." : dir) / kPreferenceFileName).string();
}

std::unique_ptr<PreferenceStore> OpenStoreIn(const std::string& dir) {
  std::error_code ec;
  // An empty `dir` skips this and leaves `ec` clear, so no warning is logged.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) Log::Warn("Data folder " + dir + " cannot be created: " + ec.message());
  return PreferenceStore::OpenFile(PreferenceFileIn(dir));
}

}  // namespace engine
