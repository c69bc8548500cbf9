/*
 * Plays a knock when a contact begins, provided the cool-down has passed and the impact is fast
 * enough. Start records the source's own volume and pitch, and knocks are worked out from those
 * values, so the variations do not add up from one to the next.
 */
#include "game/arena/CollisionSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"

namespace game {

void CollisionSound::Configure(const engine::JsonReader& json) {
  coolDown = json.FloatIn("coolDown", coolDown, 0.0f, 60.0f);
  pitchVariance = json.FloatIn("pitchVariance", pitchVariance, 0.0f, 1.0f);
  scaleWithVelocity = json.Bool("scaleWithVelocity", scaleWithVelocity);
  maxVelocity = json.FloatIn("maxVelocity", maxVelocity, 0.0f, 10000.0f);
}

float CollisionSound::VolumeBasedOnVelocity(float velocity, float maxVelocity, float maxVolume) {
  // Also keeps a zero speed out of the division below.
  if (velocity <= 0.0f) return maxVolume;
  // With maxVelocity 50, a speed of 100 gives half of maxVolume; a speed of 25 gives 2, clamped to
  // 1.
  return std::clamp(maxVelocity / velocity, 0.0f, 1.0f) * maxVolume;
}

void CollisionSound::Start() {
  _readyAt = engine::Time::time();
  if (engine::AudioSource* source = audioSource.get()) {
    _originalVolume = source->volume();
    _originalPitch = source->pitch();
  }
}

void CollisionSound::OnCollisionEnter(engine::Collision2D& collision) {
  engine::AudioSource* source = audioSource.get();
  if (!source || engine::Time::time() < _readyAt) return;
  const float speed = collision.relativeVelocity.magnitude();
  if (speed < kMinImpactSpeed) return;
  if (scaleWithVelocity) source->SetVolume(VolumeBasedOnVelocity(speed, maxVelocity, _originalVolume));
  source->SetPitch(_originalPitch + engine::Random::Range(-pitchVariance, pitchVariance));
  if (source->gameObject().activeInHierarchy()) source->Play();
  // The cool-down starts even when an inactive source skipped Play.
  _readyAt = engine::Time::time() + coolDown;
}

}  // namespace game
