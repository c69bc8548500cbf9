#pragma once
#include "engine/core/Component.h"

namespace game {

/// Keys and gamepad for desktop players, routed through the same `InputController` operations
/// as the on-screen controls: A/D or the arrows (or the left stick) move, W, Up or Space (pad A)
/// jump, J (right trigger) fires, K (pad B) picks up or throws. Movement is sent every frame
/// while held, as the joystick does, and once as zero when let go.
class DesktopControls : public engine::Component {
 public:
  void Update() override;

 private:
  bool moving_ = false;
  bool jumpHeld_ = false;
  bool fireHeld_ = false;
  bool pickHeld_ = false;
};

}  // namespace game
