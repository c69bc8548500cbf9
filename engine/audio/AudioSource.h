#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace engine {

class AudioLibrary;

/// Plays clips from a game object: one main clip (`Play`, `Stop`, `Pause`) plus any number of
/// overlapping one-shots (`PlayOneShot`). Settings apply at once to what is playing. Sound is 2D:
/// no listener or distance, only an optional stereo pan. Plays in real time, whatever the time
/// scale. Deactivating the object stops it; activating it plays the clip again when
/// `playOnAwake` is set. Output goes to the engine mixer's "Sound" group unless set otherwise.
class AudioSource : public Component {
 public:
  AudioSource();

  /// Play the clip whenever the source becomes active (default off).
  bool playOnAwake = false;

  const AudioClipPtr& clip() const { return clip_; }
  /// The clip `Play` uses; what is already playing goes on.
  void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  /// Linear gain 0..1 (clamped).
  float volume() const { return settings_.volume; }
  void SetVolume(float v);
  /// Speed and pitch together: 2 is an octave up and half as long (clamped to 0..8).
  float pitch() const { return settings_.pitch; }
  void SetPitch(float p);
  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop);
  /// Silenced but still playing (time goes on).
  bool mute() const { return settings_.mute; }
  void SetMute(bool mute);
  /// -1 full left .. 1 full right.
  float panStereo() const { return settings_.pan; }
  void SetPanStereo(float pan);
  const std::shared_ptr<const AudioMixerGroup>& outputAudioMixerGroup() const { return settings_.group; }
  void SetOutputAudioMixerGroup(std::shared_ptr<const AudioMixerGroup> group);

  /// Starts the clip from its beginning (restarting it when it plays). Nothing while the source
  /// is inactive or has no clip.
  void Play();
  /// Plays `clip` once over whatever plays, at volume x volumeScale; Stop ends it too.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  /// Ends the clip and every one-shot.
  void Stop();
  /// Holds everything where it is; `UnPause` goes on from there, `Play` restarts.
  void Pause();
  void UnPause();
  /// True while the clip or a one-shot plays (not while paused).
  bool isPlaying() const;
  /// True while paused with a clip or a one-shot left to go on with (`UnPause` resumes it).
  bool isPaused() const;
  /// Position of the main clip in seconds (0 when it is not playing).
  float time() const;

  /// Reads optional fields of a template: "clip" (a name in `library`), "volume", "pitch",
  /// "loop", "mute", "pan", "playOnAwake" and "group" (a group of the engine mixer). An unknown
  /// clip or group throws ContentError naming the field.
  void Configure(const JsonReader& json, const AudioLibrary& library);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }

 private:
  struct OneShot {
    AudioEngine::VoiceId id;
    float volumeScale;
  };
  void PushSettings();
  void Prune() const;

  AudioClipPtr clip_;
  VoiceSettings settings_;
  AudioEngine::VoiceId main_ = 0;
  mutable std::vector<OneShot> oneShots_;
  bool paused_ = false;
};

}  // namespace engine
