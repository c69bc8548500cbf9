/*
 * Stores shared clips by name and builds the game's own set once, either on a worker started by
 * StartPreparing or inside the first full Game() call. Both routes go through MakeGameClips, and
 * the future in Preparing() hands the worker's result over.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <atomic>
#include <future>

#include "engine/audio/GameSounds.h"
#include "engine/audio/Synth.h"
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

namespace {
bool gSilent = false;
bool gMade = false;  // Game()'s library exists: a worker would make its clips for nobody
// A count rather than a flag, so that scopes can nest.
std::atomic<int> gNamesOnly{0};
std::future<std::vector<AudioClip>>& Preparing() {
  static std::future<std::vector<AudioClip>> f;
  return f;
}
std::vector<AudioClip> MakeGameClips(bool silent) {
  if (!silent) return SynthesizeGameSounds();
  Synth::SilentScope quiet;
  return SynthesizeGameSounds();
}
}  // namespace

void AudioLibrary::SetSilent(bool silent) { gSilent = silent; }

bool AudioLibrary::StartPreparing() {
  auto& f = Preparing();
  // The future stays valid until Game() takes its result; after that gMade is what refuses a
  // second worker.
  if (f.valid() || gMade) return false;
  // Copied on the calling thread, so the worker never reads gSilent while SetSilent may write it.
  bool silent = gSilent;
  f = std::async(std::launch::async, [silent] { return MakeGameClips(silent); });
  return true;
}

AudioLibrary::NamesOnlyScope::NamesOnlyScope() { ++gNamesOnly; }
AudioLibrary::NamesOnlyScope::~NamesOnlyScope() { --gNamesOnly; }

const AudioLibrary& AudioLibrary::Game() {
  if (gNamesOnly > 0) {
    // A separate static, so using the names leaves the real library unbuilt and a running worker
    // untouched.
    static const AudioLibrary names = [] {
      AudioLibrary lib;
      for (std::string& name : GameSoundNames()) lib.Add(AudioClip(std::move(name), {}));
      return lib;
    }();
    return names;
  }
  static const AudioLibrary library = [] {
    AudioLibrary lib;
    auto& f = Preparing();
    // get() blocks until the worker is done and leaves the future invalid; with no worker the
    // clips are made right here.
    for (AudioClip& clip : f.valid() ? f.get() : MakeGameClips(gSilent)) lib.Add(std::move(clip));
    gMade = true;
    return lib;
  }();
  return library;
}

}  // namespace engine
