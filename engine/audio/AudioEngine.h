#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

/// How one voice plays: its gain, speed, stereo position, looping and output group.
struct VoiceSettings {
  /// Linear gain, 0..1.
  float volume = 1.0f;
  /// Playback speed: 2 plays an octave up in half the time; 0 holds the voice still.
  float pitch = 1.0f;
  /// -1 full left .. 1 full right.
  float pan = 0.0f;
  bool loop = false;
  bool mute = false;
  /// Where the voice is mixed; null: the engine mixer's master.
  std::shared_ptr<const AudioMixerGroup> group;
};

/// The sound output: one process-wide mixer of voices on an SDL audio device. Voices are clips
/// playing with their own position and settings; the device callback mixes them (float, stereo,
/// AudioClip::kMixerRate) under a lock shared with the main thread. With no device (the dummy
/// driver, or the device would not open) the engine is silent: voices advance with the real-time
/// clock instead, so playing, progress and ends behave the same. Sources (AudioSource) are the
/// usual way to use it.
class AudioEngine {
 public:
  using VoiceId = uint64_t;

  static AudioEngine& Instance();

  /// Opens the default output device. On failure, or with the dummy driver, stays silent and
  /// writes exactly one log line saying so. True when sound is audible.
  bool Open();
  /// Closes the device (silent from then on); voices keep their state.
  void Close();
  bool audible() const { return device_ != 0; }
  /// Holds the device's output (the app went to the background) or lets it go on. Voices stay
  /// where they are while it is held.
  void PauseOutput(bool paused);
  /// Stops every voice, sets the mixer's levels back to 0 dB and closes the device (tests, new runs).
  static void Reset();

  /// The standard mixer (Master, Sound, Music) that sources play through.
  AudioMixer& mixer() { return *mixer_; }
  const AudioMixerPtr& mixerPtr() const { return mixer_; }

  // --- voices ---
  /// Starts a clip from its beginning; returns 0 (and plays nothing) for an empty clip.
  VoiceId Play(AudioClipPtr clip, const VoiceSettings& settings);
  /// Changes a playing voice's settings (volume, pitch, pan, loop, mute, group).
  void Update(VoiceId id, const VoiceSettings& settings);
  void SetPaused(VoiceId id, bool paused);
  void Stop(VoiceId id);
  void StopAll();
  /// True while the voice exists and has not reached its end (paused voices included).
  bool IsAlive(VoiceId id);
  bool IsPaused(VoiceId id);
  /// Playback position in seconds of the clip (0 for a voice that is gone).
  float Position(VoiceId id);
  /// Number of live voices.
  int voiceCount();

  /// Mixes `frames` stereo frames (interleaved left, right) of every live voice into `out`,
  /// adding to what is there, and advances the voices; ended voices are dropped. The device
  /// callback uses it; tests call it directly on a silent engine.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    VoiceId id;
    AudioClipPtr clip;
    VoiceSettings settings;
    double position = 0;  // in clip frames
    bool paused = false;
    bool ended = false;
  };

  AudioEngine();
  ~AudioEngine();
  static void Callback(void* self, uint8_t* stream, int bytes);
  Voice* Find(VoiceId id);
  /// Silent mode: brings voices up to the real-time clock.
  void CatchUpLocked();
  void MixVoiceLocked(Voice& v, float* out, int frames);
  void AdvanceVoiceLocked(Voice& v, int frames);
  void DropEndedLocked();

  std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId nextId_ = 1;
  AudioMixerPtr mixer_;
  uint32_t device_ = 0;
  bool ownsSubsystem_ = false;
  double silentClock_ = -1;  // real time the silent voices were last advanced to
};

}  // namespace engine
