#include "engine/audio/GameMusic.h"

#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

float Midi(int note) { return 440.0f * std::exp2((note - 69) / 12.0f); }

/// A loop of whole sixteenth-note steps; every note position is a step index, so the loop's
/// length is an exact number of frames and the pattern lines up on every pass.
struct Sequencer {
  Sequencer(float bpm, int bars, uint32_t seed)
      : steps(bars * 16),
        stepSeconds(60.0f / bpm / 4.0f),
        out(Synth::Frames(static_cast<int>(std::lround(steps * stepSeconds * Synth::rate())), seed, true)) {}

  float At(int step) const { return step * stepSeconds; }
  /// A pitched note on `step`, `length` steps long.
  SynthNote Tone(int step, float length, int midi, float amp, Wave wave) const {
    return {.start = At(step), .length = length * stepSeconds, .freq = Midi(midi), .amp = amp, .wave = wave};
  }
  void Kick(Synth& s, int step, float amp) const {
    s.Add({.start = At(step),
           .length = 0.18f,
           .freq = 140.0f,
           .freqEnd = 40.0f,
           .amp = amp,
           .attack = 0.001f,
           .decay = 0.07f});
  }
  void Snare(Synth& s, int step, float amp) const {
    s.Add({.start = At(step),
           .length = 0.16f,
           .freq = Synth::rate(),
           .amp = amp,
           .wave = Wave::Noise,
           .attack = 0.001f,
           .decay = 0.05f});
    s.Add({.start = At(step),
           .length = 0.08f,
           .freq = 190.0f,
           .freqEnd = 150.0f,
           .amp = amp * 0.5f,
           .decay = 0.04f});
  }
  void Hat(Synth& s, int step, float amp) const {
    s.Add({.start = At(step),
           .length = 0.04f,
           .freq = Synth::rate(),
           .amp = amp,
           .wave = Wave::Noise,
           .attack = 0.0005f,
           .decay = 0.012f});
  }

  int steps;
  float stepSeconds;
  Synth out;
};

}  // namespace

AudioClip SynthesizeMenuMusic() {
  // Am - F - C - G at 100 bpm: a soft arpeggio over a triangle bass, light kick and hats.
  Sequencer seq(100.0f, 4, 1001);
  const int roots[4] = {57, 53, 48, 55};
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
  Synth lead = Synth::Frames(seq.out.frames(), 1002, true);
  Synth bass = Synth::Frames(seq.out.frames(), 1003, true);
  Synth drums = Synth::Frames(seq.out.frames(), 1004, true);
  const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int bar = 0; bar < 4; ++bar) {
    for (int i = 0; i < 8; ++i) {
      int step = bar * 16 + i * 2;
      int octave = (i >= 4) ? 12 : 0;
      SynthNote n = seq.Tone(step, 1.8f, chords[bar][arp[i]] + 12 + octave, 0.16f, Wave::Square);
      n.duty = 0.25f;
      n.decay = 0.18f;
      lead.Add(n);
    }
    for (int beat = 0; beat < 4; ++beat) {
      SynthNote b =
          seq.Tone(bar * 16 + beat * 4, 3.5f, roots[bar] - 12 + (beat == 3 ? 7 : 0), 0.35f, Wave::Triangle);
      b.decay = 0.5f;
      bass.Add(b);
      if (beat % 2 == 0) seq.Kick(drums, bar * 16 + beat * 4, 0.35f);
      seq.Hat(drums, bar * 16 + beat * 4 + 2, 0.08f);
    }
  }
  lead.LowPass(3500.0f);
  seq.out.Mix(lead);
  seq.out.Mix(bass);
  seq.out.Mix(drums);
  seq.out.Normalize(0.7f);
  return seq.out.ToClip("music_menu");
}

AudioClip SynthesizeFightMusic() {
  // Em - C - D - B at 140 bpm: driving eighth-note bass, a square-wave riff and a full beat.
  Sequencer seq(140.0f, 4, 2001);
  const int roots[4] = {40, 36, 38, 35};
  // Riff in steps (sixteenths) per bar: -1 rests, otherwise semitones above the bar's root + 24.
  const int riff[16] = {0, -1, 7, -1, 12, -1, 7, 10, -1, 7, -1, 5, 7, -1, 3, -1};
  Synth lead = Synth::Frames(seq.out.frames(), 2002, true);
  Synth bass = Synth::Frames(seq.out.frames(), 2003, true);
  Synth drums = Synth::Frames(seq.out.frames(), 2004, true);
  for (int bar = 0; bar < 4; ++bar) {
    for (int s = 0; s < 16; ++s) {
      int step = bar * 16 + s;
      if (riff[s] >= 0) {
        SynthNote n = seq.Tone(step, 1.6f, roots[bar] + 24 + riff[s], 0.14f, Wave::Square);
        n.duty = 0.5f;
        n.decay = 0.15f;
        lead.Add(n);
      }
      if (s % 2 == 0) {
        SynthNote b = seq.Tone(step, 1.7f, roots[bar] + (s % 8 == 6 ? 12 : 0), 0.3f, Wave::Saw);
        b.decay = 0.12f;
        bass.Add(b);
      }
      if (s % 4 == 0) seq.Kick(drums, step, 0.5f);
      if (s % 8 == 4) seq.Snare(drums, step, 0.3f);
      seq.Hat(drums, step, s % 2 == 0 ? 0.07f : 0.04f);
    }
  }
  bass.LowPass(900.0f);
  lead.LowPass(4500.0f);
  seq.out.Mix(lead);
  seq.out.Mix(bass);
  seq.out.Mix(drums);
  seq.out.Normalize(0.7f);
  return seq.out.ToClip("music_fight");
}

}  // namespace engine
