/*
 * Carries the volumes between the preference store, the mixer and two sliders, and switches the
 * click and music sources. Start reads both stored volumes and hands them to the mixer and
 * sliders; later changes take one shared path that writes mixer and store together. The store
 * keeps the linear 0.001..1 value, and decibels appear only on the way to the mixer.
 */
#include "game/screens/SoundAndMusicController.h"

#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "game/data/UserData.h"
#include "game/screens/ClickSound.h"

namespace game {

float SoundAndMusicController::ToDecibels(float value) {
  // NaN is the one value unequal to itself; it is replaced first because comparisons in a clamp
  // cannot order it. The 0.5 used instead gives about -6 dB.
  if (!(value == value)) value = 0.5f;
  return 20.0f * std::log10(engine::Mathf::Clamp(value, 0.001f, 1.0f));
}

void SoundAndMusicController::LoadOnceTime() {
  ClickSound::Set([] {
    // Looks the instance up at each click rather than capturing it, so the handler holds no
    // pointer that could dangle.
    if (SoundAndMusicController* s = gInstance()) s->PlayClick();
  });
}

void SoundAndMusicController::OnDestroy() {
  // A duplicate being destroyed must leave the current instance's click installed.
  if (gInstance() == this) ClickSound::Set({});
  Singleton<SoundAndMusicController>::OnDestroy();
}

float SoundAndMusicController::StoredVolume(const char* key) {
  // A hand-edited or damaged store may hold anything: read it back into 0.001..1.
  float v = engine::PreferenceStore::Current().GetFloat(key, 0.5f);
  if (!(v == v)) v = 0.5f;
  return engine::Mathf::Clamp(v, 0.001f, 1.0f);
}

void SoundAndMusicController::Start() {
  float sound = StoredVolume("Sound");
  float music = StoredVolume("Music");
  engine::AudioEngine::Instance().mixer().SetFloat("Sound", ToDecibels(sound));
  engine::AudioEngine::Instance().mixer().SetFloat("Music", ToDecibels(music));
  if (_uiScrollBarSound) _uiScrollBarSound->SetValue(sound);
  if (_uiScrollBarMusic) _uiScrollBarMusic->SetValue(music);
}

void SoundAndMusicController::Apply(const char* key, float value) {
  if (!(value == value)) value = 0.5f;
  float v = engine::Mathf::Clamp(value, 0.001f, 1.0f);
  engine::AudioEngine::Instance().mixer().SetFloat(key, ToDecibels(v));
  engine::PreferenceStore::Current().SetFloat(key, v);
}

void SoundAndMusicController::SetSoundVolume(float value) { Apply("Sound", value); }
void SoundAndMusicController::SetMusicVolume(float value) { Apply("Music", value); }

void SoundAndMusicController::PlayClick() {
  if (click) click->Play();
  if (UserData::Vibration()) engine::Services::Get().haptics().Vibrate();
}

void SoundAndMusicController::PlayMenuMusic() {
  if (inGameMusic) inGameMusic->Stop();
  // Music already playing is left alone, so repeated calls do not restart the track.
  if (menuMusic && !menuMusic->isPlaying()) menuMusic->Play();
}

void SoundAndMusicController::PlayInGameMusic() {
  if (inGameMusic && !inGameMusic->isPlaying()) inGameMusic->Play();
  if (menuMusic) menuMusic->Stop();
}

void SoundAndMusicController::StopMusic() {
  if (inGameMusic) inGameMusic->Stop();
  if (menuMusic) menuMusic->Stop();
}

}  // namespace game
