/*
 * Renders notes into one float buffer, shapes that buffer in place and copies it out as a clip.
 * Notes, mixes and filters act in call order, and each builds on what the buffer already holds. A
 * per-thread flag turns the shaping calls into no-ops, so the buffer stays zero but keeps its
 * length. In a wrapping buffer, positions past the end fold back to the start.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Set while a SilentScope is alive on this thread.
thread_local bool tSilent = false;
}  // namespace

// Remembers the earlier state so that scopes can nest: when an inner one ends, the thread stays
// silent while the outer one lives.
Synth::SilentScope::SilentScope() : previous_(tSilent) { tSilent = true; }
Synth::SilentScope::~SilentScope() { tSilent = previous_; }
namespace {
constexpr double kTwoPi = 6.283185307179586;

float Oscillate(Wave wave, double phase, float duty, float held) {
  // Phase counts cycles, so only its fraction matters. The triangle starts at its top: 0 gives 1,
  // 0.25 gives 0 and 0.5 gives -1.
  double frac = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * frac));
    case Wave::Square:
      return frac < duty ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2.0 * frac - 1.0);
    case Wave::Triangle:
      return static_cast<float>(4.0 * std::fabs(frac - 0.5) - 1.0);
    case Wave::Noise:
      return held;
  }
  return 0.0f;
}

/// One-pole coefficient for a cutoff in Hz at the mixer rate.
float PoleFor(float hz) {
  // The limits keep the coefficient between 0 and 1; at 0.45 of the rate it is about 0.94.
  hz = std::clamp(hz, 1.0f, Synth::rate() * 0.45f);
  return 1.0f - std::exp(static_cast<float>(-kTwoPi) * hz / Synth::rate());
}
}  // namespace

// At least one frame is kept, so Index never divides by zero. A zero seed is replaced because
// xorshift would stay at zero forever.
Synth::Synth(float seconds, uint32_t seed, bool wrap)
    : buffer_(static_cast<size_t>(std::max(1.0f, std::round(seconds * rate()))), 0.0f),
      state_(seed ? seed : 0x9E3779B9u),
      wrap_(wrap) {}

Synth Synth::Frames(int frames, uint32_t seed, bool wrap) {
  Synth s(1.0f, seed, wrap);
  s.buffer_.assign(static_cast<size_t>(std::max(1, frames)), 0.0f);
  return s;
}

float Synth::NextRandom() {
  // xorshift32: fixed sequence per seed, independent of the game's random stream.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

size_t Synth::Index(long i) const {
  long n = static_cast<long>(buffer_.size());
  // `%` keeps the sign of a negative index, hence the added `n`: with 100 frames, -1 becomes 99.
  return static_cast<size_t>(((i % n) + n) % n);
}

void Synth::Add(const SynthNote& note) {
  if (tSilent) return;
  const long first = std::lround(note.start * rate());
  const long count = std::max(1L, std::lround(note.length * rate()));
  const long n = static_cast<long>(buffer_.size());
  const float freqEnd = note.freqEnd > 0.0f ? note.freqEnd : note.freq;
  // Factor per frame that carries `freq` to `freqEnd` in `count` steps; `freq` must be above zero.
  const double glide = std::pow(static_cast<double>(freqEnd) / note.freq, 1.0 / count);
  const float fall = note.decay > 0.0f ? std::exp(-1.0f / (note.decay * rate())) : 1.0f;
  const long attack = std::max(1L, std::lround(note.attack * rate()));
  const long release = std::clamp(count / 4, 1L, static_cast<long>(0.005f * rate()));
  double freq = note.freq, phase = 0.0;
  // Drawn for every wave, not just noise, so adding or reordering notes changes the noise of later
  // ones.
  float level = 1.0f, held = NextRandom();
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (!wrap_ && (at < 0 || at >= n)) {
      if (at >= n) break;
      continue;
    }
    float env = level * std::min(1.0f, static_cast<float>(i) / attack);
    if (i >= attack) level *= fall;
    if (count - i < release) env *= static_cast<float>(count - i) / release;
    buffer_[Index(at)] += note.amp * env * Oscillate(note.wave, phase, note.duty, held);
    double f = freq;
    if (note.vibratoSemitones != 0.0f)
      f *= std::exp2(note.vibratoSemitones / 12.0 * std::sin(kTwoPi * note.vibratoHz * i / rate()));
    double next = phase + f / rate();
    // A new value comes with each whole cycle: at the mixer rate that is every frame, at half the
    // rate every second one.
    if (note.wave == Wave::Noise && std::floor(next) != std::floor(phase)) held = NextRandom();
    phase = next;
    freq *= glide;
  }
}

void Synth::LowPass(float fromHz, float toHz) {
  if (tSilent) return;
  const size_t n = buffer_.size();
  const double sweep = std::pow(static_cast<double>(toHz) / fromHz, 1.0 / n);
  float y = 0.0f;
  // A loop is filtered twice so that the state at the seam is the one the end leaves behind.
  for (int pass = wrap_ ? 0 : 1; pass < 2; ++pass) {
    double hz = fromHz;
    for (size_t i = 0; i < n; ++i, hz *= sweep) {
      y += PoleFor(static_cast<float>(hz)) * (buffer_[i] - y);
      // The first pass over a loop only warms up `y`; writing then would filter the samples twice.
      if (pass == 1) buffer_[i] = y;
    }
  }
}

void Synth::HighPass(float hz) {
  if (tSilent) return;
  const float a = PoleFor(hz);
  float low = 0.0f;
  for (int pass = wrap_ ? 0 : 1; pass < 2; ++pass)
    for (float& s : buffer_) {
      low += a * (s - low);
      if (pass == 1) s -= low;
    }
}

void Synth::Drive(float drive) {
  if (tSilent) return;
  // Also avoids dividing by tanh(0). With a drive of 2, a sample of 0.5 becomes about 0.79 while 1
  // stays 1.
  if (drive <= 0.0f) return;
  const float norm = 1.0f / std::tanh(drive);
  for (float& s : buffer_) s = std::tanh(s * drive) * norm;
}

void Synth::Tremolo(float hz, float depth) {
  if (tSilent) return;
  for (size_t i = 0; i < buffer_.size(); ++i)
    buffer_[i] *= 1.0f - depth * 0.5f * (1.0f - static_cast<float>(std::cos(kTwoPi * hz * i / rate())));
}

void Synth::Mix(const Synth& other, float gain, float offset) {
  if (tSilent) return;
  const long start = std::lround(offset * rate());
  const long n = static_cast<long>(buffer_.size());
  for (long i = 0; i < static_cast<long>(other.buffer_.size()); ++i) {
    long at = start + i;
    // Without wrapping, frames outside the buffer are dropped; with it, they fold round and add
    // up.
    if (!wrap_ && (at < 0 || at >= n)) continue;
    buffer_[Index(at)] += gain * other.buffer_[static_cast<size_t>(i)];
  }
}

float Synth::Peak() const {
  float peak = 0.0f;
  for (float s : buffer_) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Synth::Normalize(float peak) {
  if (tSilent) return;
  float p = Peak();
  if (p <= 1e-9f) return;
  for (float& s : buffer_) s *= peak / p;
}

AudioClip Synth::ToClip(std::string name) const {
  std::vector<float> out(buffer_.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::clamp(buffer_[i], -1.0f, 1.0f);
  // The last sample becomes exactly 0, avoiding a click. A loop is left alone, since a fade would
  // leave a dip at its seam.
  if (!wrap_) {
    size_t fade = std::min(out.size(), static_cast<size_t>(0.004f * rate()));
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
  }
  return AudioClip(std::move(name), std::move(out), 1);
}

}  // namespace engine
