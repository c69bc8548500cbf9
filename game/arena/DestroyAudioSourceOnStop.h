#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Makes a one-shot sound object tidy itself away: once its audio source has stopped (or when
/// the object has none) the whole object is destroyed. A paused source counts as playing, so a
/// sound held by a pause is not cut off.
class DestroyAudioSourceOnStop : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
