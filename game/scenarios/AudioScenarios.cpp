/*
 * Synthesizes the game's clips, measures the peak of each, writes them as WAV files on request and
 * then plays the menu music for the length of the run. The counts gathered on the way and the
 * state of the music source at the end together decide the single "ok" of the summary.
 */
#include "game/scenarios/AudioScenarios.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/GameSounds.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"

namespace engine {
namespace {

Json SoundCheck(ScenarioContext& ctx) {
  auto start = std::chrono::steady_clock::now();
  std::vector<AudioClip> clips = SynthesizeGameSounds();
  double synthMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  std::string wavDir = ctx.options().value("wavDir", std::string());
  // Remembers the request after wavDir is cleared below, so a bad folder still fails the run while
  // the clips are measured and the music is played.
  const bool wavAsked = !wavDir.empty();
  std::error_code ec;
  if (!wavDir.empty() && !std::filesystem::is_directory(wavDir, ec)) {
    ctx.Emit({{"error", "wavDir is not an existing folder: " + wavDir}});
    wavDir.clear();
  }
  int written = 0, silent = 0;
  for (const AudioClip& clip : clips) {
    float peak = 0.0f;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    // A clip without samples keeps the peak at 0 and counts as silent too.
    if (!(peak > 0.0f)) ++silent;
    ctx.Emit({{"clip", clip.name()}, {"seconds", clip.length()}, {"peak", peak}});
    // Clip names are the game's own (letters, digits, underscores), so they are safe file names.
    if (!wavDir.empty() && WriteWav(clip, (std::filesystem::path(wavDir) / (clip.name() + ".wav")).string()))
      ++written;
  }

  AudioSource* music = ctx.scene().CreateGameObject("Music")->AddComponent<AudioSource>();
  music->SetOutputAudioMixerGroup(AudioEngine::Instance().mixer().FindGroup("Music"));
  music->SetClip(AudioLibrary::Game().Find("music_menu"));
  music->SetLoop(true);
  music->Play();
  ctx.RunFor(ctx.SecondsOr(1.0f));
  // Built before Stop, so musicPlaying and musicTime describe the source as the run left it.
  Json summary = {{"clips", clips.size()},
                  {"synthMs", synthMs},
                  {"audible", AudioEngine::Instance().audible()},
                  {"musicPlaying", music->isPlaying()},
                  {"musicTime", music->time()},
                  {"wavWritten", written},
                  {"silentClips", silent}};
  // Every clip was made and makes a sound, the music plays, and each asked-for file was written.
  summary["ok"] = !clips.empty() && silent == 0 && music->isPlaying() &&
                  (!wavAsked || written == static_cast<int>(clips.size()));
  music->Stop();
  return summary;
}

}  // namespace

void RegisterAudioScenarios() { Registry::RegisterScenario("sound_check", SoundCheck); }

}  // namespace engine
