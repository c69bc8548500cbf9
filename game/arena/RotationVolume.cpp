/*
 * Eases a playing sound's volume toward a target worked out from a body's spin, speed and angle.
 * Start stores the source's volume, and Update computes each target from that stored value, not
 * the current volume, so boosts do not compound.
 */
#include "game/arena/RotationVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void RotationVolume::Configure(const engine::JsonReader& json) {
  velocityBoost = json.FloatIn("velocityBoost", velocityBoost, 0.0f, 1000.0f);
  rotationVariation = json.FloatIn("rotationVariation", rotationVariation, -1000.0f, 1000.0f);
}

float RotationVolume::TargetVolume(float original, float velocityBoost, float rotationVariation, float w,
                                   float v, float rotation) {
  w = std::clamp(std::fabs(w), 0.0f, kMaxSpin);
  const float r = std::fmod(std::fabs(rotation), 180.0f);
  // With original 0.5, velocityBoost 40, w 200 and v 100 this is 0.5 + 40 * 0.005 * (0.5 + 0.5) =
  // 0.7. Spin is capped above, speed is not.
  const float base = original + velocityBoost * (original * 0.01f * (w / kMaxSpin + v / 200.0f));
  return base + base * 0.01f * (r / 180.0f) * rotationVariation;
}

void RotationVolume::Start() {
  if (engine::AudioSource* source = audioSource.get()) _originalVolume = source->volume();
}

void RotationVolume::Update() {
  engine::AudioSource* source = audioSource.get();
  engine::Rigidbody2D* body = rb2D.get();
  if (!source || !body || !source->isPlaying()) return;
  const float target = TargetVolume(_originalVolume, velocityBoost, rotationVariation,
                                    body->angularVelocity(), body->velocity().magnitude(), body->rotation());
  const float now = source->volume();
  source->SetVolume(now + (target - now) * 0.1f);
}

}  // namespace game
