#include "engine/render/ImpulseSource.h"

#include "engine/core/Scene.h"
#include "engine/render/ImpulseChannel.h"

namespace engine {

void ImpulseSource::GenerateImpulse(float force) {
  ImpulseChannel::Start(scene(), amplitudeGain * force * ImpulseChannel::kUnitAmplitude,
                        frequencyGain * ImpulseChannel::kUnitFrequency, duration);
}

}  // namespace engine
