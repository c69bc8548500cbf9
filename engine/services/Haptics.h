#pragma once
#include <cstdint>

namespace engine {

/// The vibration motor: one short pulse per call. The desktop build has none, so a pulse is a
/// log line and a count (tests read the count). Whether the player wants vibration is the
/// game's setting; callers check it first.
class Haptics {
 public:
  /// One short pulse.
  void Vibrate();
  /// Pulses given so far.
  int64_t pulses() const { return pulses_; }

 private:
  int64_t pulses_ = 0;
};

}  // namespace engine
