#pragma once
#include "engine/core/Component.h"
#include "engine/render/ImpulseChannel.h"

namespace engine {

/// Makes camera shakes: each `GenerateImpulse` starts one decaying shake in the scene's
/// ImpulseChannel, which every VirtualCamera of the scene adds to its position.
class ImpulseSource : public Component {
 public:
  /// The source's own shake at gain 1: peak offset in world units and main frequency in Hz.
  float amplitude = ImpulseChannel::kUnitAmplitude;
  float frequency = ImpulseChannel::kUnitFrequency;
  /// Strength: 1 gives a peak offset of `amplitude` world units.
  float amplitudeGain = 1.0f;
  /// Speed of the wobble: 1 gives `frequency` Hz.
  float frequencyGain = 1.0f;
  /// Seconds until the shake has died away.
  float duration = 0.5f;

  /// Starts one shake with the current gains.
  void GenerateImpulse() { GenerateImpulse(1.0f); }
  /// Starts one shake with the amplitude scaled by `force`.
  void GenerateImpulse(float force);

  bool wantsUpdates() const override { return false; }
};

}  // namespace engine
