#pragma once
#include "engine/core/Ref.h"

namespace game {

/// The game-wide gravity switch as the arena sees it. The scene's game settings implement it
/// and make themselves `Current()` when created; zero-gravity markers report through it and
/// know nothing of the settings screen.
class IGravitySwitch {
 public:
  virtual ~IGravitySwitch() = default;
  /// Zero-gravity markers came (true: at least one now lives) or all went (false).
  virtual void OnZeroGravityZones(bool anyActive) = 0;

  /// The switch of the running scene; null when the scene has none (a sandbox) or it is gone.
  static IGravitySwitch* Current() { return current_.get(); }
  static void SetCurrent(IGravitySwitch* s) { current_ = s; }

 private:
  static inline engine::Ref<IGravitySwitch> current_;
};

}  // namespace game
