/*
 * Checks the mixer's arithmetic by playing clips of one constant value and pulling frames out by
 * hand. Since each sample of a clip is the same, the output level shows the gain applied, and the
 * number of non-zero frames shows how long a voice ran. Time passes for a voice only as Mix is
 * called, so the order and size of the Mix calls in a test decide where each voice stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// The engine is silent in tests (no device is opened), so Mix is driven by hand here.
struct AudioMixing : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    AudioEngine::Reset();
  }
  void TearDown() override { AudioEngine::Reset(); }

  // Bound when the fixture is constructed, before SetUp calls Reset, so Reset has to keep the same
  // engine object alive.
  AudioEngine& engine = AudioEngine::Instance();

  static AudioClipPtr Constant(int frames, float value) {
    return std::make_shared<AudioClip>("dc", std::vector<float>(static_cast<size_t>(frames), value));
  }
  // Output is interleaved left and right, hence two floats per frame.
  std::vector<float> Mix(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    engine.Mix(out.data(), frames);
    return out;
  }
  // A frame counts once if either channel is above the threshold, so a voice panned to one side
  // still counts.
  static int SoundingFrames(const std::vector<float>& out) {
    int n = 0;
    for (size_t i = 0; i < out.size(); i += 2)
      n += (std::fabs(out[i]) > 1e-6f || std::fabs(out[i + 1]) > 1e-6f);
    return n;
  }
  VoiceSettings Master() const {
    VoiceSettings s;
    s.group = engine.mixer().master();
    return s;
  }
};
}  // namespace

TEST_F(AudioMixing, PitchScalesHowLongAClipSounds) {
  struct Case {
    float pitch;
    int frames;
  };
  // 1000 frames at pitch 2 last 500, at pitch 0.5 they last 2000. Mixing 3000 outlasts the longest
  // case, so each voice has ended before the next one starts.
  for (Case c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}}) {
    VoiceSettings s = Master();
    s.pitch = c.pitch;
    AudioEngine::VoiceId id = engine.Play(Constant(1000, 0.5f), s);
    EXPECT_NEAR(SoundingFrames(Mix(3000)), c.frames, 2) << "pitch " << c.pitch;
    EXPECT_FALSE(engine.IsAlive(id));
  }
}

TEST_F(AudioMixing, MonoClipReachesBothChannelsAndPanMovesIt) {
  VoiceSettings s = Master();
  s.volume = 0.5f;
  engine.Play(Constant(100, 1.0f), s);
  std::vector<float> out = Mix(10);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
  // The first voice has 90 frames left and would add to the panned one.
  engine.StopAll();
  s.pan = 1.0f;
  engine.Play(Constant(100, 1.0f), s);
  out = Mix(10);
  // Full right pan silences the left channel and leaves the right at the same 0.5, with no boost.
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[1], 0.5f);
}

TEST_F(AudioMixing, LoopingVoiceWrapsAndKeepsSounding) {
  VoiceSettings s = Master();
  s.loop = true;
  AudioEngine::VoiceId id = engine.Play(Constant(100, 0.5f), s);
  // 1050 frames are ten passes of 100 plus 50, which leaves the voice at frame 50 and explains the
  // 50 frames heard once the loop is off.
  EXPECT_EQ(SoundingFrames(Mix(1050)), 1050);
  EXPECT_TRUE(engine.IsAlive(id));
  EXPECT_NEAR(engine.Position(id) * AudioClip::kMixerRate, 50.0f, 0.5f);
  // Turning the loop off lets it run to its end.
  s.loop = false;
  engine.Update(id, s);
  EXPECT_EQ(SoundingFrames(Mix(200)), 50);
  EXPECT_FALSE(engine.IsAlive(id));
}

TEST_F(AudioMixing, PausedVoiceIsSilentAndHoldsItsPlace) {
  AudioEngine::VoiceId id = engine.Play(Constant(1000, 0.5f), Master());
  Mix(300);
  engine.SetPaused(id, true);
  EXPECT_EQ(SoundingFrames(Mix(500)), 0);
  EXPECT_TRUE(engine.IsAlive(id));
  engine.SetPaused(id, false);
  // 300 frames were used before the pause and none during it, so 700 of the 1000 remain.
  EXPECT_EQ(SoundingFrames(Mix(1000)), 700);
}

TEST_F(AudioMixing, GroupLevelsScaleTheirVoices) {
  auto sound = engine.mixer().FindGroup("Sound");
  auto music = engine.mixer().FindGroup("Music");
  VoiceSettings s;
  s.group = sound;
  engine.Play(Constant(100, 1.0f), s);
  s.group = music;
  engine.Play(Constant(100, 0.5f), s);
  engine.mixer().SetFloat("Sound", SliderToDecibels(0.5f));
  engine.mixer().SetFloat("Music", SliderToDecibels(0.001f));
  // Sound at half, music at -60 dB (a thousandth of its 0.5).
  EXPECT_NEAR(Mix(1)[0], 0.5f + 0.0005f, 1e-5f);
  engine.mixer().SetFloat("Master", kSilentDecibels);
  EXPECT_EQ(Mix(1)[0], 0.0f);
}

TEST_F(AudioMixing, MutedAndSilentVoicesKeepTimeWithoutSound) {
  VoiceSettings s = Master();
  s.mute = true;
  AudioEngine::VoiceId id = engine.Play(Constant(1000, 0.5f), s);
  EXPECT_EQ(SoundingFrames(Mix(400)), 0);
  EXPECT_NEAR(engine.Position(id) * AudioClip::kMixerRate, 400.0f, 0.5f);
  // 400 + 700 passes the clip's 1000 frames, so the voice ends on time although it was never
  // heard.
  EXPECT_EQ(SoundingFrames(Mix(700)), 0);
  EXPECT_FALSE(engine.IsAlive(id));
}

TEST_F(AudioMixing, EmptyClipsAndBadSettingsAreRefusedOrTamed) {
  // Play answers 0 when it starts no voice.
  EXPECT_EQ(engine.Play(nullptr, Master()), 0u);
  EXPECT_EQ(engine.Play(std::make_shared<AudioClip>("empty", std::vector<float>{}), Master()), 0u);
  VoiceSettings s = Master();
  s.pitch = NAN;
  s.volume = 7.0f;
  engine.Play(Constant(100, 0.5f), s);
  std::vector<float> out = Mix(200);
  EXPECT_FLOAT_EQ(out[0], 0.5f);  // volume clamped to 1, pitch back to 1
  // 100 sounding frames from a 100-frame clip show that the NaN pitch was played as 1.
  EXPECT_EQ(SoundingFrames(out), 100);
}
