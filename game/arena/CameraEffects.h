#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ImpulseSource;
}

namespace game {

/// Screen effects other parts ask for: a camera shake (a death, a blast). The last one created
/// is `instance`.
class CameraEffects : public engine::Component {
 public:
  engine::Ref<engine::ImpulseSource> impulseSource;
  /// Stored by DoChromaticAberration; nothing draws a chromatic effect.
  float _chromaticEffectFadeRatio = 0.0f;

  static CameraEffects* instance() { return instance_.get(); }

  /// One shake with these gains (1 = the rig's unit amplitude and frequency).
  void DoScreenShake(float amplitude, float frequency);
  /// Stores `fadeOut`; there is no visible effect.
  void DoChromaticAberration(float intensity, float fadeOut);

  void Awake() override;
  bool wantsUpdates() const override { return false; }

 private:
  static inline engine::Ref<CameraEffects> instance_;
};

}  // namespace game
