#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

struct _SDL_GameController;

namespace engine {

/// The state of one connected gamepad: buttons (held, pressed this frame, released this frame)
/// and axes. Sticks read with a radial dead zone and y up; triggers read 0..1. Owned by `Input`.
class Gamepad {
 public:
  static constexpr int kButtonCount = SDL_CONTROLLER_BUTTON_MAX;
  static constexpr int kAxisCount = SDL_CONTROLLER_AXIS_MAX;

  /// `id` is SDL's joystick instance id (negative for pads made by the injection API);
  /// `controller` is the opened SDL controller (null for injected pads), closed on destruction.
  Gamepad(int id, std::string name, _SDL_GameController* controller);
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  int id() const { return id_; }
  const std::string& name() const { return name_; }

  /// Records a button change (edges are kept until `ClearEdges`).
  void SetButton(int button, bool down);
  /// Records a raw axis value in SDL's range (-32768..32767; triggers 0..32767).
  void SetAxis(int axis, int raw);
  /// Forgets this frame's presses and releases.
  void ClearEdges();

  bool button(GamepadButton b) const { return held_[Index(b)]; }
  bool buttonDown(GamepadButton b) const { return down_[Index(b)]; }
  bool buttonUp(GamepadButton b) const { return up_[Index(b)]; }
  /// Axis in -1..1 (triggers 0..1) without dead zone; y as SDL gives it (down positive).
  float axis(GamepadAxis a) const { return axes_[static_cast<int>(a)]; }
  /// Stick position with the radial dead zone applied and rescaled so that it still reaches
  /// length 1; y up. Zero inside the dead zone.
  Vector2 stick(GamepadStick s, float deadZone) const;
  /// Trigger 0..1, zero below the dead zone and rescaled above it.
  float trigger(GamepadTrigger t, float deadZone) const;

  /// Applies a radial dead zone to a raw stick vector (exposed for tests).
  static Vector2 ApplyDeadZone(Vector2 raw, float deadZone);

 private:
  static int Index(GamepadButton b) { return static_cast<int>(b); }

  int id_;
  std::string name_;
  _SDL_GameController* controller_;
  std::array<bool, kButtonCount> held_{};
  std::array<bool, kButtonCount> down_{};
  std::array<bool, kButtonCount> up_{};
  std::array<float, kAxisCount> axes_{};
};

}  // namespace engine
