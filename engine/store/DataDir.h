#pragma once
#include <memory>
#include <string>

#include "engine/store/PreferenceStore.h"

namespace engine {

/// The name of the preference store file inside a data folder.
inline constexpr const char* kPreferenceFileName = "preferences.db";

/// The per-user folder for saves and logs (SDL's preference path: the XDG data folder on Linux,
/// the app's private storage on Android), ending without a separator. Empty when SDL cannot
/// name one; callers then fall back to the working folder.
std::string DefaultDataDir();

/// The path of the preference store file in `dir`.
std::string PreferenceFileIn(const std::string& dir);

/// Opens the preference store in `dir`, creating the folder when needed. Never fails: a bad
/// file is set aside and a fresh one made; an unusable folder gives a store in memory (both
/// with a log line).
std::unique_ptr<PreferenceStore> OpenStoreIn(const std::string& dir);

}  // namespace engine
