/*
 * Looks up the audio sources on its object at each call and plays one at a random pitch, doing
 * nothing when there are none.
 */
#include "game/fighter/PlayRandomSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void PlayRandomSound::PlaySounds() {
  auto sources = GetComponents<engine::AudioSource>();
  if (sources.empty()) return;
  engine::AudioSource* s =
      sources[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sources.size())))];
  s->SetPitch(engine::Random::Range(pitchLow, pitchHigh));
  s->Play();
}

}  // namespace game
