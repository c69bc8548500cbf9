#include "engine/audio/AudioLibrary.h"

#include <algorithm>

#include "engine/audio/GameSounds.h"
#include "engine/core/Log.h"

namespace engine {

void AudioLibrary::Add(AudioClipPtr clip) {
  if (!clip) return;
  clips_[clip->name()] = std::move(clip);
}

AudioClipPtr AudioLibrary::Find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

AudioClipPtr AudioLibrary::Get(const std::string& name) const {
  if (AudioClipPtr c = Find(name)) return c;
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), name) == reportedMissing_.end()) {
    reportedMissing_.push_back(name);
    Log::Warn("audio: no sound named '" + name + "'");
  }
  return nullptr;
}

std::vector<std::string> AudioLibrary::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

const AudioLibrary& AudioLibrary::Game() {
  static const AudioLibrary library = [] {
    AudioLibrary lib;
    for (AudioClip& clip : SynthesizeGameSounds()) lib.Add(std::move(clip));
    return lib;
  }();
  return library;
}

}  // namespace engine
