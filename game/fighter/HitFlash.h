#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RimRenderer;
}

namespace game {

class SpiderHealthSystem;

/// Makes every hit that takes health visible on the fighter: its rim flares wide and bright and
/// eases back over a moment.
class HitFlash : public engine::Component {
 public:
  engine::Ref<SpiderHealthSystem> health;
  engine::Ref<engine::RimRenderer> rim;
  engine::Color flashColor{1.0f, 0.95f, 0.85f, 1.0f};
  /// Rim width at the flash's peak (pixels at 720p) and how long it takes to settle (seconds).
  float flashWidth = 5.0f;
  float duration = 0.16f;

  /// 1 right after a hit, 0 once settled.
  float strength() const { return strength_; }
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Flash();
  engine::Subscription healthSub_;
  float lastPercent_ = -1.0f;
  float strength_ = 0.0f;
  engine::Color baseColor_;
  float baseWidth_ = 0.0f;
};

}  // namespace game
