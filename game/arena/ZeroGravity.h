#pragma once
#include "engine/core/Component.h"

namespace game {

/// Marks a map that is played without gravity: while at least one marker lives in a scene,
/// its world has no gravity. Markers are counted, because a level swap builds the next map
/// before the old one is freed: the old marker's removal must not switch gravity back on under
/// a new zero-gravity map, and a new map without a marker gets gravity back once the old one
/// is gone. The switch goes through the scene's `IGravitySwitch` (the game settings), or
/// straight to the physics world when the scene has none.
class ZeroGravity : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }

  /// Live markers in `scene`.
  static int CountIn(const engine::Scene& scene);

 private:
  static void Apply(engine::Scene& scene, bool zeroGravity);
  bool _counted = false;
};

}  // namespace game
