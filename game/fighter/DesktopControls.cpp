#include "game/fighter/DesktopControls.h"

#include "engine/input/Input.h"
#include "game/fighter/InputController.h"

namespace game {

using engine::GamepadButton;
using engine::Input;
using engine::Key;
using engine::Vector2;

namespace {
// Press and release edges of a held control; `held` remembers the last state.
template <class Press, class Release>
void Edge(bool now, bool& held, Press press, Release release) {
  if (now && !held) press();
  if (!now && held) release();
  held = now;
}
}  // namespace

void DesktopControls::Update() {
  InputController* input = InputController::instance();
  if (!input) return;
  // Eight directions, like a stick: W/S (or up/down) combine with A/D (or left/right), so a
  // web can be shot diagonally; jumping is on Space.
  Vector2 move;
  if (Input::GetKey(Key::A) || Input::GetKey(Key::Left)) move.x -= 1;
  if (Input::GetKey(Key::D) || Input::GetKey(Key::Right)) move.x += 1;
  if (Input::GetKey(Key::W) || Input::GetKey(Key::Up)) move.y += 1;
  if (Input::GetKey(Key::S) || Input::GetKey(Key::Down)) move.y -= 1;
  const Vector2 stick = Input::GetStick(engine::GamepadStick::Left);
  if (stick.sqrMagnitude() > 0) move = move + stick;
  if (move.sqrMagnitude() > 0) {
    // Direction only, like the on-screen joystick.
    input->OnJoystickMove(move.normalized());
    moving_ = true;
  } else if (moving_) {
    input->OnJoystickMove(Vector2::zero());
    moving_ = false;
  }
  const bool jump = Input::GetKey(Key::Space) || Input::GetButton(GamepadButton::A);
  Edge(
      jump, jumpHeld_, [&] { input->PressJump(); }, [&] { input->ReleaseJump(); });
  const bool fire = Input::GetKey(Key::J) || Input::GetTrigger(engine::GamepadTrigger::Right) > 0.5f;
  Edge(
      fire, fireHeld_, [&] { input->PressFire(); }, [&] { input->ReleaseFire(); });
  const bool pick = Input::GetKey(Key::K) || Input::GetButton(GamepadButton::B);
  Edge(
      pick, pickHeld_, [&] { input->PressPickUp(); }, [&] { input->ReleasePickUp(); });
}

}  // namespace game
