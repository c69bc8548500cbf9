#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

/// A tree of mixer groups under "Master" with named volume parameters in decibels. The standard
/// mixer has "Master" with "Sound" and "Music" below it, each exposed as a parameter of its own
/// name, so `SetFloat("Music", -6)` turns the music down by 6 dB.
class AudioMixer {
 public:
  /// A mixer with only the "Master" group (exposed as "Master").
  AudioMixer();
  /// Master, Sound and Music, each exposed under its own name.
  static std::shared_ptr<AudioMixer> CreateStandard();

  /// Adds a group below `parent` (the master when null) and exposes its volume as a parameter
  /// of the same name. Returns the existing group when the name is taken.
  AudioMixerGroupPtr AddGroup(const std::string& name, const AudioMixerGroupPtr& parent = nullptr);
  /// The group of that name, or null.
  AudioMixerGroupPtr FindGroup(const std::string& name) const;
  const AudioMixerGroupPtr& master() const { return master_; }
  /// Groups in the order they were added (master first).
  const std::vector<AudioMixerGroupPtr>& groups() const { return groups_; }

  /// Sets an exposed volume parameter in decibels (clamped to -80..20). False, with nothing
  /// changed, when no parameter has that name.
  bool SetFloat(const std::string& parameter, float decibels);
  /// Reads an exposed parameter into `decibels`; false when there is none of that name.
  bool GetFloat(const std::string& parameter, float& decibels) const;
  /// Every group back to 0 dB.
  void ResetLevels();

 private:
  AudioMixerGroupPtr master_;
  std::vector<AudioMixerGroupPtr> groups_;
  std::map<std::string, AudioMixerGroupPtr> parameters_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine
