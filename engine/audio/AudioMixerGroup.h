#pragma once
#include <atomic>
#include <memory>
#include <string>

namespace engine {

/// One bus of an AudioMixer ("Master", "Sound", "Music"): a volume in decibels that applies to
/// every source routed to it and to every group below it. Read by the mixer thread, so the level
/// is atomic. Owned by its mixer and shared with the voices that play through it.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<const AudioMixerGroup> parent)
      : name_(std::move(name)), parent_(std::move(parent)) {}

  const std::string& name() const { return name_; }
  const AudioMixerGroup* parent() const { return parent_.get(); }
  /// Own level in decibels (0 = unchanged).
  float volumeDb() const { return volumeDb_.load(std::memory_order_relaxed); }
  void SetVolumeDb(float db) { volumeDb_.store(db, std::memory_order_relaxed); }
  /// Linear gain of this group times that of every parent up to the master.
  float EffectiveGain() const;

 private:
  std::string name_;
  std::shared_ptr<const AudioMixerGroup> parent_;
  std::atomic<float> volumeDb_{0.0f};
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace engine
