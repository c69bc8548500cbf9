#pragma once
#include "engine/core/Component.h"

namespace game {

/// Mirrors a gun's picture so that it is never drawn upside down: aiming left (rotation up to
/// 180 degrees) flips it, easing the x scale by 0.2 per frame.
class AutoFlipGun : public engine::Component {
 public:
  float baseScaleX = 1.0f;
  bool autoFlip = false;
  void Awake() override;
  void Update() override;
  /// The x scale the picture eases toward.
  float TargetScaleX() const;
};

}  // namespace game
