#pragma once
#include "engine/core/Component.h"

namespace game {

/// Plays one of the audio sources on its object, picked at random, at a random pitch.
class PlayRandomSound : public engine::Component {
 public:
  float pitchLow = 0.8f;
  float pitchHigh = 1.2f;

  void PlaySounds();
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
