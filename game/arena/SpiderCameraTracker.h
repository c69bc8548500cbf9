#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CameraTargetGroup;
}

namespace game {

class SpiderHealthSystem;

/// A camera target node that copies a fighter's main body position every physics step.
class SpiderCameraTracker : public engine::Component {
 public:
  /// The fighter's main body to copy (none: stay put).
  engine::Ref<SpiderHealthSystem> spiderHealthSystem;
  /// Kept for the layout; nothing reads them.
  int index = 0;
  float baseWeight = 1.0f;
  float deathTimer = 0.0f;
  float cameraMoveZone = 0.0f;
  bool _dying = false;

  /// The target group above this node, found when created (or null).
  engine::CameraTargetGroup* targetGroup() const { return _targetGroup.get(); }

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::CameraTargetGroup> _targetGroup;
};

}  // namespace game
