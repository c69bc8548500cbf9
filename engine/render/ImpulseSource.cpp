/*
 * Multiplies gain, force and amplitude into one shake's strength; a zero product starts none.
 */
#include "engine/render/ImpulseSource.h"

#include "engine/core/Scene.h"
#include "engine/render/ImpulseChannel.h"

namespace engine {

void ImpulseSource::GenerateImpulse(float force) {
  ImpulseChannel::Start(scene(), amplitudeGain * force * amplitude, frequencyGain * frequency, duration);
}

}  // namespace engine
