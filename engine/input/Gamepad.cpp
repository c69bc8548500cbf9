/*
 * Turns the button and axis reports of one pad into state the game can poll. A change of button
 * state latches an edge that lasts until `ClearEdges`, while held buttons and axis values persist.
 * Axes are stored without a dead zone; `stick` and `trigger` apply the caller's on each read.
 */
#include "engine/input/Gamepad.h"

#include <SDL2/SDL_gamecontroller.h>

namespace engine {

Gamepad::Gamepad(int id, std::string name, _SDL_GameController* controller)
    : id_(id), name_(std::move(name)), controller_(controller) {}

Gamepad::~Gamepad() {
  if (controller_) SDL_GameControllerClose(controller_);
}

void Gamepad::SetButton(int button, bool down) {
  if (button < 0 || button >= kButtonCount) return;
  if (held_[button] == down) return;  // repeated events carry no edge
  held_[button] = down;
  (down ? down_ : up_)[button] = true;
}

void Gamepad::SetAxis(int axis, int raw) {
  if (axis < 0 || axis >= kAxisCount) return;
  // -32768 / 32767 falls just below -1, hence the clamp.
  axes_[axis] = Mathf::Clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

void Gamepad::ClearEdges() {
  down_.fill(false);
  up_.fill(false);
}

Vector2 Gamepad::ApplyDeadZone(Vector2 raw, float deadZone) {
  float m = raw.magnitude();
  if (m <= deadZone || m <= 0.0f) return {};
  // With a dead zone of 0.2, a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; a diagonal push longer
  // than 1 is held to 1.
  float scaled = Mathf::Clamp01((m - deadZone) / (1.0f - deadZone));
  return raw / m * scaled;
}

Vector2 Gamepad::stick(GamepadStick s, float deadZone) const {
  const bool left = s == GamepadStick::Left;
  float x = axes_[left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX];
  float y = axes_[left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY];
  return ApplyDeadZone({x, -y}, deadZone);  // SDL's y grows downward
}

float Gamepad::trigger(GamepadTrigger t, float deadZone) const {
  float v =
      axes_[t == GamepadTrigger::Left ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT];
  if (v <= deadZone) return 0.0f;
  return Mathf::Clamp01((v - deadZone) / (1.0f - deadZone));
}

}  // namespace engine
