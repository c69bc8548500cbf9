#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

/// The camera shakes running in one scene. Impulse sources add shakes; virtual cameras read the
/// summed offset. Shakes run on real time, so slow motion does not stretch them, and each
/// decays to exactly zero at its end.
class ImpulseChannel : public SceneSystem {
 public:
  /// Peak offset along each axis in world units of a shake with amplitude gain 1, and its main
  /// frequency in Hz at frequency gain 1.
  static constexpr float kUnitAmplitude = 4.0f;
  static constexpr float kUnitFrequency = 12.0f;

  struct Shake {
    double start;     // real time it began
    float amplitude;  // peak offset, world units
    float frequency;  // main frequency, Hz
    float duration;   // seconds until it has died away
    uint32_t seed;    // picks the phases of its wobble
  };

  explicit ImpulseChannel(Scene&) {}

  /// Starts a shake now.
  void Add(float amplitude, float frequency, float duration);
  /// Adds a shake with its own start time (its seed is set here).
  void Add(Shake shake);
  /// Starts a shake now in `scene`'s channel. When the scene has no channel yet, one is made at
  /// the end of the frame (systems must not be added while the scene runs them, and shakes
  /// come from gameplay events such as contacts); the shake still starts now.
  static void Start(Scene& scene, float amplitude, float frequency, float duration);
  /// Sum of the running shakes' offsets at real time `time`, world units.
  Vector2 OffsetAt(double time) const;
  /// Shakes still running at `time`.
  int ActiveCount(double time) const;
  /// Drops finished shakes.
  void Update() override;

 private:
  std::vector<Shake> shakes_;
  uint32_t nextSeed_ = 1;
};

}  // namespace engine
