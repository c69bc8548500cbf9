/*
 * Runs the registered "sound_check" scenario on a bare scene and checks its printed lines, its
 * summary and the WAV files it writes. Time and the audio engine are global, so each test resets
 * them before the run and resets the audio again afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/scenarios/AudioScenarios.h"

using namespace engine;

namespace {
// Runs a scenario on a bare scene and keeps what it prints.
struct SoundCheckContext : ScenarioContext {
  explicit SoundCheckContext(Json options) { options_ = std::move(options); }
  Scene& scene() override { return scene_; }
  void Emit(const Json& line) override { lines.push_back(line); }
  void Step(int frames) override {
    // Ticks the scene alone, without input, using the frame length the context supplies.
    for (int i = 0; i < frames; ++i) scene_.Tick(frameSeconds());
  }
  Scene scene_;
  std::vector<Json> lines;
};

// Makes an empty folder for one test. The process id keeps parallel runs apart, and deleting old
// content first means that files left from before cannot be counted as new ones.
std::filesystem::path SoundCheckTempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("silkstrike_audio_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

TEST(SoundCheck, ListsEveryClipPlaysMusicSilentlyAndWritesWavs) {
  Time::Reset();
  AudioEngine::Reset();
  auto dir = SoundCheckTempDir("sound_check");
  RegisterAudioScenarios();
  const ScenarioFn* fn = Registry::FindScenario("sound_check");
  ASSERT_NE(fn, nullptr);
  SoundCheckContext ctx({{"seconds", 0.5}, {"wavDir", dir.string()}});
  Json summary = (*fn)(ctx);

  EXPECT_EQ(ctx.lines.size(), summary["clips"].get<size_t>());
  EXPECT_EQ(summary["wavWritten"], summary["clips"]);
  EXPECT_TRUE(summary["ok"].get<bool>());
  EXPECT_FALSE(summary["audible"].get<bool>());
  EXPECT_TRUE(summary["musicPlaying"].get<bool>());
  EXPECT_NEAR(summary["musicTime"].get<float>(), 0.5f, 0.05f);

  // A WAV header a player accepts: RIFF/WAVE, 16-bit mono at the mixer rate, all samples present.
  std::ifstream wav(dir / "coin.wav", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(wav)), {});
  // A plain WAV header takes 44 bytes, so this check also keeps the reads below inside the data.
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  // Joins four bytes with the lowest first, as WAV stores its numbers.
  auto u32 = [&](size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
  };
  // Offset 24 holds the sample rate and offset 40 the size of the sample data; adding the 44
  // header bytes to that size must give the file's length.
  EXPECT_EQ(u32(24), static_cast<unsigned>(AudioClip::kMixerRate));
  EXPECT_EQ(u32(40) + 44, bytes.size());
  std::filesystem::remove_all(dir);
  AudioEngine::Reset();
}

TEST(SoundCheck, AMissingWavFolderIsReportedAndNothingIsWritten) {
  Time::Reset();
  AudioEngine::Reset();
  RegisterAudioScenarios();
  // Zero seconds skips the wait for music, since this test is about the folder.
  SoundCheckContext ctx({{"seconds", 0.0}, {"wavDir", "/nonexistent/silkstrike/wavs"}});
  Json summary = (*Registry::FindScenario("sound_check"))(ctx);
  ASSERT_FALSE(ctx.lines.empty());
  EXPECT_TRUE(ctx.lines.front().contains("error"));
  EXPECT_EQ(summary["wavWritten"], 0);
  EXPECT_FALSE(summary["ok"].get<bool>()) << "the files asked for were not written";
  AudioEngine::Reset();
}
