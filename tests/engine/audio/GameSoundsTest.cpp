#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/GameSounds.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {
bool IsLoop(const std::string& name) {
  static const std::set<std::string> loops = {"music_menu", "music_fight", "flame_hiss",
                                              "sizzle",     "beam",        "vacuum",     "roll"};
  return loops.count(name) != 0;
}
}  // namespace

TEST(GameSounds, EveryClipIsAudibleAndWithinFullScale) {
  const AudioLibrary& lib = AudioLibrary::Game();
  for (const char* name :
       {"shot_rifle", "shot_pistol", "shot_shotgun", "shot_sniper", "shot_laser",   "rocket_whoosh",
        "flame_hiss", "explosion",   "swoosh_blade", "swoosh_web",  "swoosh_throw", "click",
        "beep",       "sizzle",      "splat_1",      "pickup",      "thud_impact",  "thud_land",  "roll",
        "coin",       "win",         "lose",         "music_menu",  "music_fight"})
    EXPECT_TRUE(lib.Has(name)) << name;
  for (const std::string& name : lib.Names()) {
    const AudioClip& clip = *lib.Find(name);
    ASSERT_GT(clip.frames(), 0) << name;
    EXPECT_EQ(clip.sampleRate(), AudioClip::kMixerRate) << name;
    auto [lo, hi] = std::minmax_element(clip.samples().begin(), clip.samples().end());
    EXPECT_GE(*lo, -1.0f) << name;
    EXPECT_LE(*hi, 1.0f) << name;
    EXPECT_GT(std::max(-*lo, *hi), 0.1f) << name << " is nearly silent";
    EXPECT_TRUE(
        std::all_of(clip.samples().begin(), clip.samples().end(), [](float s) { return std::isfinite(s); }));
  }
}

TEST(GameSounds, SynthesisIsDeterministic) {
  const AudioLibrary& lib = AudioLibrary::Game();
  std::vector<AudioClip> again = SynthesizeGameSounds();
  ASSERT_EQ(again.size(), lib.size());
  for (const AudioClip& clip : again)
    EXPECT_EQ(clip.samples(), lib.Find(clip.name())->samples()) << clip.name();
}

TEST(GameSounds, LoopsJoinWithoutAClickAndOneShotsEndInSilence) {
  const AudioLibrary& lib = AudioLibrary::Game();
  for (const std::string& name : lib.Names()) {
    const std::vector<float>& s = lib.Find(name)->samples();
    if (IsLoop(name)) {
      float biggestStep = 0.0f;
      for (size_t i = 1; i < s.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
      EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep + 1e-6f) << name;
    } else {
      EXPECT_LT(std::fabs(s.back()), 1e-3f) << name;
    }
  }
  EXPECT_GE(lib.Find("music_menu")->length(), 4.0f);
  EXPECT_GE(lib.Find("music_fight")->length(), 4.0f);
}

TEST(GameSounds, SilentSynthesisKeepsEveryClipAndItsLength) {
  std::vector<AudioClip> loud = SynthesizeGameSounds();
  std::vector<AudioClip> quiet;
  {
    Synth::SilentScope silent;
    quiet = SynthesizeGameSounds();
  }
  ASSERT_EQ(quiet.size(), loud.size());
  for (size_t i = 0; i < loud.size(); ++i) {
    EXPECT_EQ(quiet[i].name(), loud[i].name());
    EXPECT_EQ(quiet[i].frames(), loud[i].frames()) << loud[i].name();
    float peak = 0;
    for (float s : quiet[i].samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_EQ(peak, 0.0f) << quiet[i].name();
  }
  // The scope ends: sound is made again.
  // Kept in a local: a loop over a member of a temporary's element would read freed memory.
  const auto again = SynthesizeSoundEffects();
  EXPECT_GT(again.front().samples().size(), 0u);
  float peak = 0;
  for (float s : again.front().samples()) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.1f);
}

// Once the library is made (a scene built before the game starts its worker), a worker started
// then would make every clip a second time, for nobody.
TEST(GameSounds, NoWorkerStartsOnceTheLibraryIsMade) {
  const AudioLibrary& lib = AudioLibrary::Game();
  EXPECT_FALSE(AudioLibrary::StartPreparing());
  EXPECT_EQ(&AudioLibrary::Game(), &lib);
}

// The content check asks for clips by name: the stand-in has each name the synthesizer makes,
// in its order, none of them with a sound to play; the real library comes back after it.
TEST(GameSounds, TheNamesOnlyStandInHasEveryClipAndPlaysNothing) {
  std::vector<std::string> made;
  {
    Synth::SilentScope silent;
    for (const AudioClip& clip : SynthesizeGameSounds()) made.push_back(clip.name());
  }
  EXPECT_EQ(GameSoundNames(), made);
  const AudioLibrary* standIn = nullptr;
  {
    AudioLibrary::NamesOnlyScope byName;
    standIn = &AudioLibrary::Game();
    for (const std::string& name : made) {
      ASSERT_NE(standIn->Find(name), nullptr) << name;
      EXPECT_EQ(standIn->Find(name)->frames(), 0) << name;
    }
    EXPECT_EQ(standIn->size(), made.size());
  }
  const AudioLibrary& real = AudioLibrary::Game();
  EXPECT_NE(&real, standIn);
  EXPECT_GT(real.Find("shot_rifle")->frames(), 0);
}
