#pragma once

namespace engine {
class Scene;
}

namespace game {

class InputController;

/// Builds the player's controls in a scene: a UI root with the floating movement joystick on
/// the left and the jump, fire and pick-up/throw buttons on the right, shown and hidden by
/// tweens, the `InputController` they drive and the desktop keys and gamepad. Returns the
/// input controller (give it a fighter with `EnableController`).
InputController* BuildControlOverlay(engine::Scene& scene);

}  // namespace game
