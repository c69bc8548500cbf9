/*
 * Runs AudioSource components in a real scene and checks what they report as frames tick by. Each
 * tick passes a sixtieth of a second, so expected clip times follow from frame counts: 12 frames
 * are 0.2 s. Sources and tests share the one AudioEngine instance, whose voice count shows whether
 * voices were replaced, ended or left behind. It is reset around each test so that no voice or
 * mixer level carries over.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Sources in a scene on the silent engine: playback follows the frames' real time.
struct AudioSourceScene : ::testing::Test {
  void SetUp() override {
    Time::Reset();
    AudioEngine::Reset();
  }
  // Runs before the fixture's scene is destroyed, so sources are torn down after their voices are
  // already gone.
  void TearDown() override { AudioEngine::Reset(); }

  Scene scene;
  // Every sample is 0.25, which makes a mixed level easy to work out wherever the voice stands.
  static AudioClipPtr Clip(float seconds) {
    return std::make_shared<AudioClip>(
        "tone", std::vector<float>(static_cast<size_t>(seconds * AudioClip::kMixerRate), 0.25f));
  }
  AudioSource* MakeSource(float seconds) {
    auto* src = scene.CreateGameObject("speaker")->AddComponent<AudioSource>();
    src->SetClip(Clip(seconds));
    return src;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
};
}  // namespace

TEST_F(AudioSourceScene, WithoutADeviceTheGameRunsSilentAfterOneLogLine) {
  // Replaces any driver already set, and stays in the environment for the rest of the process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log::Capture capture;
  EXPECT_FALSE(AudioEngine::Instance().Open());
  EXPECT_FALSE(AudioEngine::Instance().audible());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.Contains("silent"));

  AudioSource* src = MakeSource(0.5f);
  src->Play();
  Frames(15);  // a quarter second
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.25f, 0.02f);
  // 35 frames in all are about 0.58 s, past the clip's 0.5 s. The ended source then reads time 0,
  // not its length.
  Frames(20);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(src->time(), 0.0f);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(AudioSourceScene, PlaybackRunsInRealTimeWhateverTheTimeScale) {
  AudioSource* src = MakeSource(0.5f);
  src->SetPitch(2.0f);  // half as long
  src->Play();
  Time::SetTimeScale(0.0f);
  // 12 frames are 0.2 s of real time, or 0.4 s of the clip at pitch 2. The clip lasts 15 frames at
  // that pitch, so six more end it.
  Frames(12);
  EXPECT_NEAR(src->time(), 0.4f, 0.03f);
  Frames(6);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceScene, PlayRestartsAndLoopKeepsPlaying) {
  AudioSource* src = MakeSource(0.2f);
  src->SetLoop(true);
  src->Play();
  // Half a second is two and a half passes of the 0.2 s clip, so time must have wrapped to be
  // below its length.
  Frames(30);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_LT(src->time(), 0.2f);
  src->Play();
  EXPECT_NEAR(src->time(), 0.0f, 1e-6f);
  // Play on a playing source replaces its voice; a second one would make the count 2.
  EXPECT_EQ(AudioEngine::Instance().voiceCount(), 1);
}

TEST_F(AudioSourceScene, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioSource* src = MakeSource(1.0f);
  src->Play();
  Frames(12);
  src->Pause();
  float held = src->time();
  // A full second would use up the clip if the pause did not hold it.
  Frames(60);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(src->isPaused());
  EXPECT_FLOAT_EQ(src->time(), held);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FALSE(src->isPaused());
  Frames(12);
  EXPECT_NEAR(src->time(), held + 0.2f, 0.02f);
  src->Pause();
  src->Stop();
  EXPECT_FALSE(src->isPaused()) << "a stopped source has nothing left to resume";
  src->Pause();
  EXPECT_FALSE(src->isPaused()) << "pausing silence holds nothing";
}

TEST_F(AudioSourceScene, OneShotsOverlapCountAsPlayingAndStopEndsThemAll) {
  AudioSource* src = MakeSource(1.0f);
  src->PlayOneShot(Clip(0.1f), 0.5f);
  src->PlayOneShot(Clip(0.3f));
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(AudioEngine::Instance().voiceCount(), 2);
  // 0.2 s falls between the two lengths: the 0.1 s shot has ended and the 0.3 s one has not.
  Frames(12);
  EXPECT_TRUE(src->isPlaying());  // the longer one still sounds
  EXPECT_EQ(AudioEngine::Instance().voiceCount(), 1);
  // Adds the source's own voice to the one-shot still sounding, so Stop has both kinds to end.
  src->Play();
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(AudioEngine::Instance().voiceCount(), 0);
}

TEST_F(AudioSourceScene, DeactivationStopsAndPlayOnAwakeReplaysOnActivation) {
  AudioSource* src = nullptr;
  {
    Scene::BuildScope build(scene);
    src = MakeSource(1.0f);
    // Set inside the build scope, after the component is added; the source is expected to be
    // playing once the scope closes, without a call to Play.
    src->playOnAwake = true;
  }
  EXPECT_TRUE(src->isPlaying());
  src->gameObject().SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  src->Play();  // an inactive source plays nothing
  EXPECT_FALSE(src->isPlaying());
  src->gameObject().SetActive(true);
  EXPECT_TRUE(src->isPlaying());
  Destroy(&src->gameObject());
  // One frame is far too short for the 1 s clip to finish, so a count of zero means the destroyed
  // object took its voice along.
  Frames(1);
  EXPECT_EQ(AudioEngine::Instance().voiceCount(), 0);
}

TEST_F(AudioSourceScene, SourcesPlayThroughTheSoundGroupUnlessTold) {
  AudioSource* src = MakeSource(1.0f);
  EXPECT_EQ(src->outputAudioMixerGroup()->name(), "Sound");
  src->SetVolume(0.5f);
  src->Play();
  AudioEngine::Instance().mixer().SetFloat("Sound", -80.0f);
  // Room for two stereo frames.
  std::vector<float> out(4, 0.0f);
  AudioEngine::Instance().Mix(out.data(), 2);
  EXPECT_EQ(out[0], 0.0f);
  AudioEngine::Instance().mixer().SetFloat("Sound", 0.0f);
  AudioEngine::Instance().Mix(out.data(), 2);
  EXPECT_FLOAT_EQ(out[0], 0.125f);  // 0.25 sample x 0.5 volume
}

TEST_F(AudioSourceScene, ConfigureReadsTemplateFieldsAndNamesBadOnes) {
  AudioLibrary library;
  library.Add(AudioClip("music_menu", std::vector<float>(100, 0.1f)));
  AudioSource* src = scene.CreateGameObject("music")->AddComponent<AudioSource>();
  Json good = {{"clip", "music_menu"}, {"group", "Music"}, {"loop", true}, {"volume", 0.6}, {"pitch", 1.5}};
  // The file name and object path given to the reader are what error messages are built from, as
  // the bad cases below check.
  src->Configure(JsonReader(good, "menu.json", "music"), library);
  EXPECT_EQ(src->clip()->name(), "music_menu");
  EXPECT_EQ(src->outputAudioMixerGroup()->name(), "Music");
  EXPECT_TRUE(src->loop());
  EXPECT_FLOAT_EQ(src->volume(), 0.6f);
  EXPECT_FLOAT_EQ(src->pitch(), 1.5f);

  struct Bad {
    Json json;
    const char* mentions;
  };
  // An unknown clip and an unknown group must each be refused with a message naming the file and
  // the field's full path, such as "music.clip".
  for (const Bad& bad :
       {Bad{{{"clip", "shot_rifel"}}, "music.clip"}, Bad{{{"group", "Voices"}}, "music.group"}}) {
    try {
      src->Configure(JsonReader(bad.json, "menu.json", "music"), library);
      // Reached only if Configure did not throw, which fails the test.
      ADD_FAILURE() << "accepted " << bad.json.dump();
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("menu.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(bad.mentions), std::string::npos) << e.what();
    }
  }
}
