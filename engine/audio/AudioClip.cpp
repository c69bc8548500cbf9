#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("audio clip '" + name_ + "': 1 or 2 channels");
  if (sampleRate_ <= 0)
    throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
  // A trailing half frame of a stereo buffer is dropped rather than read past.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

}  // namespace engine
