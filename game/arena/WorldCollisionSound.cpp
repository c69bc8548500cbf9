#include "game/arena/WorldCollisionSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

namespace game {

void WorldCollisionSound::Configure(const engine::JsonReader& json) {
  coolDown = json.FloatIn("coolDown", coolDown, 0.0f, 60.0f);
  onTrigger = json.Bool("onTrigger", onTrigger);
  scaleWithVelocity = json.Bool("scaleWithVelocity", scaleWithVelocity);
  maxVelocity = json.FloatIn("maxVelocity", maxVelocity, 0.0f, 10000.0f);
}

float WorldCollisionSound::VolumeForSpeed(float speed, float maxVelocity) {
  // Dividing by (speed - 40) alone would blow up at 40 and turn negative below it.
  if (!(speed > kSilentSpeed)) return 0.0f;
  return std::clamp(maxVelocity / (speed - kSilentSpeed), 0.0f, 1.0f);
}

bool WorldCollisionSound::IsWorldLayer(int layer) {
  // Looked up each time: the layer names belong to the physics settings, which may be reloaded.
  return engine::LayerMask::GetMask("World", "DynamicWorld", "DynamicWorldLegCollider").Contains(layer);
}

void WorldCollisionSound::Start() {
  _readyAt = engine::Time::time();
  if (engine::AudioSource* source = audioSource.get()) _originalVolume = source->volume();
}

void WorldCollisionSound::OnCollisionEnter(engine::Collision2D& collision) {
  if (onTrigger || !collision.collider) return;
  React(collision.collider->layer(), VolumeForSpeed(collision.relativeVelocity.magnitude(), maxVelocity),
        scaleWithVelocity);
}

void WorldCollisionSound::OnTriggerEnter(engine::Collider2D& other) {
  if (onTrigger) React(other.layer(), 1.0f, false);
}

void WorldCollisionSound::React(int otherLayer, float volumeShare, bool scaled) {
  if (engine::Time::time() < _readyAt) return;
  _readyAt = engine::Time::time() + coolDown;
  engine::AudioSource* source = audioSource.get();
  if (!source || !IsWorldLayer(otherLayer)) return;
  if (scaled) {
    // A silent contact plays nothing rather than restarting the source at volume zero.
    if (volumeShare <= 0.0f) return;
    source->SetVolume(volumeShare * _originalVolume);
  }
  source->Play();
}

}  // namespace game
