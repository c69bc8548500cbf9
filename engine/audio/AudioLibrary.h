#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Named clips. `Game()` is the game's own set, synthesized once on first use (see GameSounds.h
/// for the names); other libraries can be filled by hand.
class AudioLibrary {
 public:
  /// Adds or replaces the clip under its name.
  void Add(AudioClipPtr clip);
  void Add(AudioClip clip) { Add(std::make_shared<const AudioClip>(std::move(clip))); }
  /// The clip of that name, or null.
  AudioClipPtr Find(const std::string& name) const;
  /// The clip of that name; a missing one writes a log line (once per name) and gives null.
  AudioClipPtr Get(const std::string& name) const;
  bool Has(const std::string& name) const { return clips_.count(name) != 0; }
  /// Names in alphabetical order.
  std::vector<std::string> Names() const;
  size_t size() const { return clips_.size(); }

  /// The game's synthesized clips, made on the first call (a few tens of milliseconds).
  static const AudioLibrary& Game();

 private:
  std::map<std::string, AudioClipPtr> clips_;
  mutable std::vector<std::string> reportedMissing_;
};

}  // namespace engine
