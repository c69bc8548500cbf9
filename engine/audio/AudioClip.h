#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: float samples in [-1, 1], mono or stereo (interleaved left, right), at a
/// sample rate (normally the mixer's). Immutable once made; sources share it by pointer.
class AudioClip {
 public:
  /// The rate the mixer runs at; clips made by the synthesizer use it.
  static constexpr int kMixerRate = 44100;

  AudioClip() = default;
  /// `samples` holds frames x channels values; channels is 1 or 2.
  AudioClip(std::string name, std::vector<float> samples, int channels = 1, int sampleRate = kMixerRate);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  /// Number of sample frames (one value per channel each).
  int frames() const { return static_cast<int>(samples_.size()) / channels_; }
  /// Duration in seconds.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }
  const std::vector<float>& samples() const { return samples_; }
  /// Sample of one channel at one frame (channel 1 of a mono clip reads channel 0).
  float At(int frame, int channel) const {
    return samples_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)];
  }

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_ = 1;
  int sampleRate_ = kMixerRate;
};

/// Clips are shared between the library, sources and the mixer thread.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
