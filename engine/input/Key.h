#pragma once
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

namespace engine {

/// The keys the game names, by physical position (SDL scancodes, so WASD stays WASD on any
/// layout). Any other key is reachable through the SDL_Scancode overloads of `Input`.
enum class Key : int {
  A = SDL_SCANCODE_A,
  D = SDL_SCANCODE_D,
  J = SDL_SCANCODE_J,
  K = SDL_SCANCODE_K,
  S = SDL_SCANCODE_S,
  W = SDL_SCANCODE_W,
  Space = SDL_SCANCODE_SPACE,
  Enter = SDL_SCANCODE_RETURN,
  KeypadEnter = SDL_SCANCODE_KP_ENTER,
  Escape = SDL_SCANCODE_ESCAPE,
  Tab = SDL_SCANCODE_TAB,
  Backspace = SDL_SCANCODE_BACKSPACE,
  Left = SDL_SCANCODE_LEFT,
  Right = SDL_SCANCODE_RIGHT,
  Up = SDL_SCANCODE_UP,
  Down = SDL_SCANCODE_DOWN,
  LeftShift = SDL_SCANCODE_LSHIFT,
  Keypad0 = SDL_SCANCODE_KP_0,
  Keypad1 = SDL_SCANCODE_KP_1,
  Keypad2 = SDL_SCANCODE_KP_2,
  Keypad3 = SDL_SCANCODE_KP_3,
  Keypad4 = SDL_SCANCODE_KP_4,
  Keypad5 = SDL_SCANCODE_KP_5,
  Keypad6 = SDL_SCANCODE_KP_6,
  Keypad7 = SDL_SCANCODE_KP_7,
  Keypad8 = SDL_SCANCODE_KP_8,
  Keypad9 = SDL_SCANCODE_KP_9,
  KeypadPlus = SDL_SCANCODE_KP_PLUS,
  KeypadMinus = SDL_SCANCODE_KP_MINUS,
  F1 = SDL_SCANCODE_F1,
  F2 = SDL_SCANCODE_F2,
};

/// Gamepad buttons in SDL's game-controller layout (A = bottom face button).
enum class GamepadButton : int {
  A = SDL_CONTROLLER_BUTTON_A,
  B = SDL_CONTROLLER_BUTTON_B,
  X = SDL_CONTROLLER_BUTTON_X,
  Y = SDL_CONTROLLER_BUTTON_Y,
  Back = SDL_CONTROLLER_BUTTON_BACK,
  Start = SDL_CONTROLLER_BUTTON_START,
  LeftStick = SDL_CONTROLLER_BUTTON_LEFTSTICK,
  RightStick = SDL_CONTROLLER_BUTTON_RIGHTSTICK,
  LeftShoulder = SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
  RightShoulder = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
  DpadUp = SDL_CONTROLLER_BUTTON_DPAD_UP,
  DpadDown = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
  DpadLeft = SDL_CONTROLLER_BUTTON_DPAD_LEFT,
  DpadRight = SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

/// Raw gamepad axes (sticks and triggers) in SDL's layout.
enum class GamepadAxis : int {
  LeftX = SDL_CONTROLLER_AXIS_LEFTX,
  LeftY = SDL_CONTROLLER_AXIS_LEFTY,
  RightX = SDL_CONTROLLER_AXIS_RIGHTX,
  RightY = SDL_CONTROLLER_AXIS_RIGHTY,
  LeftTrigger = SDL_CONTROLLER_AXIS_TRIGGERLEFT,
  RightTrigger = SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

/// The two sticks of a gamepad.
enum class GamepadStick { Left, Right };
/// The two analogue triggers of a gamepad.
enum class GamepadTrigger { Left, Right };

}  // namespace engine
