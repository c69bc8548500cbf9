#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/GameSounds.h"

using namespace engine;

// Start-up cost of making every game sound (the budget is a few hundred milliseconds).
static void BM_SynthesizeGameSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SynthesizeGameSounds());
}
BENCHMARK(BM_SynthesizeGameSounds)->Unit(benchmark::kMillisecond);

// One device buffer (1024 frames) with many overlapping voices at odd pitches.
static void BM_MixBuffer(benchmark::State& state) {
  AudioEngine::Reset();
  AudioEngine& engine = AudioEngine::Instance();
  auto clip = std::make_shared<AudioClip>("noise", std::vector<float>(AudioClip::kMixerRate, 0.1f));
  for (int i = 0; i < state.range(0); ++i) {
    VoiceSettings s;
    s.loop = true;
    s.pitch = 0.8f + 0.01f * i;
    engine.Play(clip, s);
  }
  std::vector<float> out(2048);
  for (auto _ : state) {
    engine.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  AudioEngine::Reset();
}
BENCHMARK(BM_MixBuffer)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);
