#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Oscillator shapes of the synthesizer. Noise holds each random value for one cycle of the
/// note's frequency, so a low frequency gives a grainy, pitched noise and the mixer rate a white one.
enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// One note of a synthesized sound. Times in seconds, frequencies in Hz.
struct SynthNote {
  float start = 0.0f;
  float length = 0.1f;
  float freq = 440.0f;
  /// Frequency reached at the end (an exponential glide); 0 keeps `freq`.
  float freqEnd = 0.0f;
  /// Peak amplitude (the sum of all notes should stay within 1).
  float amp = 0.5f;
  Wave wave = Wave::Sine;
  /// Linear rise time.
  float attack = 0.002f;
  /// Time constant of the exponential fall after the attack; 0 holds the level.
  float decay = 0.0f;
  /// Pulse width of the square wave, 0..1.
  float duty = 0.5f;
  /// Vibrato: rate in Hz and depth in semitones (0: none).
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
};

/// Builds one mono sound from notes, filters and mixing, deterministically: the same calls with
/// the same seed give the same samples. With `wrap` the buffer is a seamless loop: notes that
/// run past the end continue at the start and filters settle across the seam.
class Synth {
 public:
  /// While one is alive, synths on this thread make silence of the right length: every note,
  /// filter and mix is skipped (a run with no audio device needs the lengths, not the sound).
  class SilentScope {
   public:
    SilentScope();
    ~SilentScope();
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;

   private:
    bool previous_;
  };

  Synth(float seconds, uint32_t seed, bool wrap = false);
  /// A buffer of an exact number of frames (music loops of whole beats).
  static Synth Frames(int frames, uint32_t seed, bool wrap);

  int frames() const { return static_cast<int>(buffer_.size()); }
  static constexpr float rate() { return static_cast<float>(AudioClip::kMixerRate); }

  /// Adds a note into the buffer.
  void Add(const SynthNote& note);
  /// One-pole low-pass whose cutoff glides exponentially from `fromHz` to `toHz`.
  void LowPass(float fromHz, float toHz);
  void LowPass(float hz) { LowPass(hz, hz); }
  /// One-pole high-pass at a fixed cutoff.
  void HighPass(float hz);
  /// Soft saturation: tanh(x * drive) / tanh(drive).
  void Drive(float drive);
  /// Multiplies by 1 - depth/2 * (1 - cos(2 pi f t)): a tremolo of `hz`.
  void Tremolo(float hz, float depth);
  /// Adds another buffer (of any length, cut to this one), scaled, starting at `offset` s.
  void Mix(const Synth& other, float gain = 1.0f, float offset = 0.0f);
  /// Scales so the loudest sample is `peak` (no-op on silence).
  void Normalize(float peak);
  float Peak() const;

  /// The finished clip: samples clamped to [-1, 1]; a one-shot gets a short fade at its end.
  AudioClip ToClip(std::string name) const;

 private:
  float NextRandom();  // uniform in [-1, 1]
  size_t Index(long i) const;

  std::vector<float> buffer_;
  uint32_t state_;
  bool wrap_;
};

}  // namespace engine
