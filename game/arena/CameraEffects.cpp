/*
 * Passes shake requests on to an impulse source, setting both gains before the impulse is
 * generated; without a source a request does nothing.
 */
#include "game/arena/CameraEffects.h"

#include "engine/render/ImpulseSource.h"

namespace game {

void CameraEffects::Awake() { instance_ = this; }

void CameraEffects::DoScreenShake(float amplitude, float frequency) {
  if (!impulseSource) return;
  impulseSource->amplitudeGain = amplitude;
  impulseSource->frequencyGain = frequency;
  impulseSource->GenerateImpulse();
}

void CameraEffects::DoChromaticAberration(float /*intensity*/, float fadeOut) {
  _chromaticEffectFadeRatio = fadeOut;
}

}  // namespace game
