/*
 * Pins down the conversions between slider positions, decibels and linear gain, and the mixer
 * groups built on them. Sliders become decibels, decibels become gains, and gains multiply from
 * the master down. Out-of-range and NaN input is part of the contract, because levels are clamped
 * rather than refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

using namespace engine;

// 20 * log10(0.5) is -6.0206, and 0.001 lands exactly on the lower limit. Zero, negative and NaN
// values have no usable logarithm and also give -60.
TEST(Decibels, SliderValueMapsToTwentyLogTenClampedToMinusSixtyAndZero) {
  struct Case {
    float slider;
    float db;
  };
  const Case cases[] = {
      {1.0f, 0.0f},   {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.001f, -60.0f},
      {0.0f, -60.0f}, {-0.5f, -60.0f},  {1.5f, 0.0f},   {std::numeric_limits<float>::quiet_NaN(), -60.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(SliderToDecibels(c.slider), c.db, 1e-3f) << "slider " << c.slider;
}

TEST(Decibels, LevelsBecomeLinearGainsAndTheFloorIsSilence) {
  EXPECT_FLOAT_EQ(DecibelsToGain(0.0f), 1.0f);
  EXPECT_NEAR(DecibelsToGain(SliderToDecibels(0.5f)), 0.5f, 1e-5f);
  EXPECT_NEAR(DecibelsToGain(-20.0f), 0.1f, 1e-6f);
  // Exact zero is required, where the plain formula would leave a tiny gain. The slider's lowest
  // level, -60, lies above this floor and still gives a gain of 0.001.
  EXPECT_EQ(DecibelsToGain(kSilentDecibels), 0.0f);
  EXPECT_EQ(DecibelsToGain(-200.0f), 0.0f);
}

TEST(AudioMixer, StandardMixerExposesMasterSoundAndMusicInDecibels) {
  auto mixer = AudioMixer::CreateStandard();
  for (const char* name : {"Master", "Sound", "Music"}) {
    // Starts at a value other than the expected 0, so the check shows that GetFloat wrote to it.
    float db = 1.0f;
    EXPECT_TRUE(mixer->GetFloat(name, db)) << name;
    // Master is already at -6 when Sound is read, so GetFloat returns a group's own level, not one
    // combined with its parent's.
    EXPECT_EQ(db, 0.0f) << name;
    EXPECT_TRUE(mixer->SetFloat(name, -6.0f)) << name;
    EXPECT_TRUE(mixer->GetFloat(name, db));
    EXPECT_EQ(db, -6.0f) << name;
  }
  EXPECT_EQ(mixer->FindGroup("Sound")->parent(), mixer->master().get());
}

TEST(AudioMixer, UnknownParameterChangesNothingAndLevelsAreClamped) {
  auto mixer = AudioMixer::CreateStandard();
  float db = 5.0f;
  EXPECT_FALSE(mixer->SetFloat("sound", -10.0f));  // names are case-sensitive
  EXPECT_FALSE(mixer->GetFloat("Voice", db));
  // A failed read leaves the caller's variable as it was.
  EXPECT_EQ(db, 5.0f);
  mixer->SetFloat("Music", -500.0f);
  mixer->GetFloat("Music", db);
  EXPECT_EQ(db, kSilentDecibels);
  mixer->SetFloat("Music", std::numeric_limits<float>::quiet_NaN());
  mixer->GetFloat("Music", db);
  EXPECT_EQ(db, kSilentDecibels);
}

TEST(AudioMixer, GroupGainMultipliesDownFromTheMaster) {
  auto mixer = AudioMixer::CreateStandard();
  mixer->SetFloat("Master", SliderToDecibels(0.5f));
  mixer->SetFloat("Sound", SliderToDecibels(0.5f));
  // Sound gives 0.5 * 0.5 = 0.25, while Music, still at 0 dB, passes on the master's 0.5.
  EXPECT_NEAR(mixer->FindGroup("Sound")->EffectiveGain(), 0.25f, 1e-5f);
  EXPECT_NEAR(mixer->FindGroup("Music")->EffectiveGain(), 0.5f, 1e-5f);
  mixer->SetFloat("Master", kSilentDecibels);
  EXPECT_EQ(mixer->FindGroup("Music")->EffectiveGain(), 0.0f);
}
