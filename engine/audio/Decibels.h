#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

/// Quietest level a volume parameter takes; at or below it a group is silent.
constexpr float kSilentDecibels = -80.0f;

/// A volume slider value (0..1) as a mixer level in decibels: 20 * log10(v), with v first
/// clamped to 0.001..1, so the bottom of the slider is -60 dB and the top 0 dB.
inline float SliderToDecibels(float v) {
  if (!(v >= 0.001f)) v = 0.001f;  // also catches NaN
  return 20.0f * std::log10(std::min(v, 1.0f));
}

/// A level in decibels as a linear gain (0 dB = 1); kSilentDecibels and below give 0.
inline float DecibelsToGain(float db) {
  if (!(db > kSilentDecibels)) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
