#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SpiderController;

/// Keeps the camera on one fighter, easing after it (the sandbox's and the scenarios' view).
class SandboxCamera : public engine::Component {
 public:
  engine::Ref<SpiderController> target;
  /// Fraction of the way covered per second.
  float follow = 4.0f;
  /// Shift of the view above the fighter, units.
  engine::Vector2 offset{0, 25};

  void LateUpdate() override;
};

/// A main camera at `position`, `distance` away (visible height about 1.15 x distance), that
/// follows `target` when one is given.
SandboxCamera* AddSandboxCamera(engine::Scene& scene, engine::Vector2 position, float distance,
                                SpiderController* target);

}  // namespace game
