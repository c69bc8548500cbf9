/*
 * Multiplies linear gains from a group up through its parents, stopping once the product is zero.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/Decibels.h"

namespace engine {

float AudioMixerGroup::EffectiveGain() const {
  float gain = 1.0f;
  for (const AudioMixerGroup* g = this; g && gain > 0.0f; g = g->parent())
    gain *= DecibelsToGain(g->volumeDb());
  return gain;
}

}  // namespace engine
