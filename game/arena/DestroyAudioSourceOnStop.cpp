/*
 * Looks the source up once in Start, then checks it every update and destroys the object when
 * playback is over.
 */
#include "game/arena/DestroyAudioSourceOnStop.h"

#include "engine/audio/AudioSource.h"

namespace game {

void DestroyAudioSourceOnStop::Start() { _audioSource = GetComponent<engine::AudioSource>(); }

void DestroyAudioSourceOnStop::Update() {
  engine::AudioSource* source = _audioSource.get();
  if (source && (source->isPlaying() || source->isPaused())) return;
  engine::Destroy(&gameObject());
}

}  // namespace game
