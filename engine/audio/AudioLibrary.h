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

  /// The game's synthesized clips. Made by the worker StartPreparing started (waiting for it
  /// to finish), or else on the first call (a few tens of milliseconds).
  static const AudioLibrary& Game();
  /// Starts making the game's clips on a worker thread, so that the first Game() (when the
  /// menu is built) finds them ready instead of stalling the frame. Call once, early. Does
  /// nothing (and returns false) when a worker is already on it or Game() has made them.
  static bool StartPreparing();
  /// While one is alive, Game() gives a stand-in instead: every game clip's name with no
  /// sound in it (a source playing one plays nothing). Checking the content asks for clips by
  /// name only, so it neither waits for the worker making the sounds nor makes them itself.
  /// For the main thread.
  class NamesOnlyScope {
   public:
    NamesOnlyScope();
    ~NamesOnlyScope();
    NamesOnlyScope(const NamesOnlyScope&) = delete;
    NamesOnlyScope& operator=(const NamesOnlyScope&) = delete;
  };
  /// With no audio device nothing is heard: the game's clips are then made as silence of the
  /// right lengths, which costs next to nothing. Call before the first Game().
  static void SetSilent(bool silent);

 private:
  std::map<std::string, AudioClipPtr> clips_;
  mutable std::vector<std::string> reportedMissing_;
};

}  // namespace engine
