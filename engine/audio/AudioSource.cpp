/*
 * Plays one main clip and overlapping one-shots for a game object, holding only engine voice ids
 * and the settings they share. Setters clamp a value, then PushSettings sends it to the voices
 * already playing. Ids may outlive their voices, since the engine drops ended ones by itself, so
 * the play-state queries ask IsAlive and Prune clears finished one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioLibrary.h"

namespace engine {
namespace {
AudioEngine& Engine() { return AudioEngine::Instance(); }
}  // namespace

AudioSource::AudioSource() { settings_.group = Engine().mixer().FindGroup("Sound"); }

void AudioSource::SetVolume(float v) {
  settings_.volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  PushSettings();
}

void AudioSource::SetPitch(float p) {
  settings_.pitch = std::isfinite(p) ? std::clamp(p, 0.0f, 8.0f) : 1.0f;
  PushSettings();
}

void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  PushSettings();
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
  PushSettings();
}

void AudioSource::SetPanStereo(float pan) {
  settings_.pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
  PushSettings();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group) {
  settings_.group = std::move(group);
  PushSettings();
}

void AudioSource::PushSettings() {
  if (main_) Engine().Update(main_, settings_);
  for (const OneShot& s : oneShots_) {
    VoiceSettings one = settings_;
    // Recomputed from the source's volume and the stored scale, so changes don't build up: volume
    // 0.5 with scale 0.8 plays at 0.4.
    one.volume *= s.volumeScale;
    one.loop = false;
    Engine().Update(s.id, one);
  }
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  // The old voice has to stop before its id is overwritten, or it would play on with nothing able
  // to reach it.
  if (main_) Engine().Stop(main_);
  main_ = Engine().Play(clip_, settings_);
  if (paused_) {  // a paused source that plays again plays its one-shots again too
    for (const OneShot& s : oneShots_) Engine().SetPaused(s.id, false);
    paused_ = false;
  }
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  // Clears finished one-shots first, so the list doesn't grow with each sound played.
  Prune();
  float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
  VoiceSettings one = settings_;
  // The scale may exceed 1 but the product may not: 0.5 times 3 plays at 1. The uncapped 3 is
  // stored, so lowering the volume to 0.2 later gives 0.6.
  one.volume = std::min(1.0f, one.volume * scale);
  one.loop = false;
  // An empty clip yields id 0 and is not recorded.
  if (AudioEngine::VoiceId id = Engine().Play(std::move(clip), one)) oneShots_.push_back({id, scale});
}

void AudioSource::Stop() {
  if (main_) Engine().Stop(main_);
  main_ = 0;
  for (const OneShot& s : oneShots_) Engine().Stop(s.id);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (main_) Engine().SetPaused(main_, true);
  for (const OneShot& s : oneShots_) Engine().SetPaused(s.id, true);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  if (main_) Engine().SetPaused(main_, false);
  for (const OneShot& s : oneShots_) Engine().SetPaused(s.id, false);
  paused_ = false;
}

void AudioSource::Prune() const {
  std::erase_if(oneShots_, [](const OneShot& s) { return !Engine().IsAlive(s.id); });
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  if (main_ && Engine().IsAlive(main_)) return true;
  // The main voice is gone, but a one-shot still sounding keeps the source playing.
  Prune();
  return !oneShots_.empty();
}

bool AudioSource::isPaused() const {
  if (!paused_) return false;
  // The paused flag alone is not enough: Pause also sets it on a source with no voices, which
  // doesn't count as paused.
  if (main_ && Engine().IsAlive(main_)) return true;
  Prune();
  return !oneShots_.empty();
}

float AudioSource::time() const { return main_ ? Engine().Position(main_) : 0.0f; }

void AudioSource::Configure(const JsonReader& json, const AudioLibrary& library) {
  if (json.Has("clip")) {
    std::string name = json.String("clip");
    AudioClipPtr c = library.Find(name);
    if (!c) json.Fail("clip", "no sound named '" + name + "'");
    clip_ = std::move(c);
  }
  if (json.Has("group")) {
    std::string name = json.String("group");
    auto group = Engine().mixer().FindGroup(name);
    if (!group) json.Fail("group", "no mixer group named '" + name + "' (Master, Sound or Music)");
    settings_.group = std::move(group);
  }
  // Current settings serve as the defaults, and going through the setters applies the same limits
  // as at run time.
  SetVolume(json.Float("volume", settings_.volume));
  SetPitch(json.Float("pitch", settings_.pitch));
  SetPanStereo(json.Float("pan", settings_.pan));
  SetLoop(json.Bool("loop", settings_.loop));
  SetMute(json.Bool("mute", settings_.mute));
  playOnAwake = json.Bool("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// Stopping also drops the ids and the paused flag, so enabling again starts playOnAwake clips from
// the beginning.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
