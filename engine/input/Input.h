#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/PointerTracker.h"

union SDL_Event;

namespace engine {

class Gamepad;
class Scene;

/// The game's input, read like a static facade: keys (held, pressed this frame, released this
/// frame), pointers (mouse and fingers alike, several at once), gamepads (SDL game-controller
/// API, hot-plugged) and the screen size pointer positions refer to.
///
/// The runtime drives it once per rendered frame, in this order:
///   `Input::BeginFrame()`; `Input::HandleEvent(e)` for every polled SDL event;
///   `scene.Tick(dt)`; drawing; `Input::EndFrame()`.
/// `BeginFrame` first feeds the events queued by the injection API (below) through
/// `HandleEvent`; `EndFrame` forgets the frame's presses, releases and pointer messages. An event
/// handled between `EndFrame` and the next `BeginFrame` counts for the next frame.
///
/// Touches that SDL also reports as mouse events (and mouse events it also reports as touches)
/// are counted once: the synthetic copies are ignored.
/// The kind of device the player used last.
enum class InputDevice { None, Touch, Mouse, Keyboard, Gamepad };

class Input {
 public:
  // --- driven by the runtime ---
  /// Records one SDL event (keys, mouse, fingers, controllers, window size and focus).
  static void HandleEvent(const SDL_Event& e);
  /// Starts a frame: the injected events queued since the last frame are handled now.
  static void BeginFrame();
  /// Ends a frame: this frame's key/button edges and pointer messages are cleared.
  static void EndFrame();
  /// `BeginFrame`, `scene.Tick(realDelta)`, `EndFrame` (tests, bots and headless loops).
  static void TickScene(Scene& scene, float realDelta);
  /// Forgets everything (keys, pointers, pads, queued events); screen 1920x1080 (tests).
  static void Reset();

  /// Size of the window in the units of pointer positions (default 1920x1080): the window size
  /// SDL reports mouse positions in (on high-DPI screens the drawable may have more pixels).
  /// The runtime sets it once the window exists; window resize events keep it current.
  static void SetScreenSize(int width, int height);
  static Vector2 screenSize();

  /// The device of the latest key press, mouse press or move, finger, gamepad button or stick
  /// push past the dead zone (None before any). On-screen touch controls follow it.
  static InputDevice lastDevice();

  // --- keys ---
  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);
  static bool GetKey(SDL_Scancode k);
  static bool GetKeyDown(SDL_Scancode k);
  static bool GetKeyUp(SDL_Scancode k);
  /// Some key went down this frame.
  static bool anyKeyDown();

  // --- pointers (screen pixels, origin top-left, y down) ---
  /// This frame's pointer messages in arrival order (the UI routes them).
  static const std::vector<PointerEvent>& pointerEvents();
  /// Pointers that are down now.
  static std::vector<Pointer> pointers();
  /// The pointer with this id if it is down, else null (valid until the next input call).
  static const Pointer* FindPointer(int id);
  /// Where the mouse is (last reported), whether or not a button is held.
  static Vector2 mousePosition();
  /// Position of the latest pointer message (press, move or release; mouse or finger).
  static Vector2 lastTouchPosition();
  /// The left mouse button is held / went down this frame / came up this frame.
  static bool GetMouseButton();
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  /// Mouse wheel movement this frame (y positive away from the user).
  static Vector2 mouseWheel();

  // --- gamepads ---
  static int gamepadCount();
  /// The connected pads, oldest first (valid until the next input call).
  static std::vector<const Gamepad*> gamepads();
  /// Any pad holds / pressed this frame / released this frame.
  static bool GetButton(GamepadButton b);
  static bool GetButtonDown(GamepadButton b);
  static bool GetButtonUp(GamepadButton b);
  /// The stick of the first pad whose stick is outside the dead zone (zero when none); y up.
  static Vector2 GetStick(GamepadStick s);
  /// The largest value of that trigger over all pads, 0..1.
  static float GetTrigger(GamepadTrigger t);
  /// Radial dead zone of sticks and triggers, 0..1 of full travel (default 0.2).
  static void SetDeadZone(float deadZone);
  static float deadZone();

  // --- injection (tests, bots): queued as SDL events, handled at the next BeginFrame ---
  static void InjectKey(SDL_Scancode k, bool down);
  static void PressKey(Key k) { InjectKey(static_cast<SDL_Scancode>(k), true); }
  static void ReleaseKey(Key k) { InjectKey(static_cast<SDL_Scancode>(k), false); }
  /// Mouse (left button) at a screen position.
  static void InjectMouseMove(Vector2 screenPos);
  static void InjectMouseButton(bool down, Vector2 screenPos);
  /// A finger (any number, your choice, one per finger) at a screen position.
  static void InjectFingerDown(int finger, Vector2 screenPos);
  static void InjectFingerMove(int finger, Vector2 screenPos);
  static void InjectFingerUp(int finger, Vector2 screenPos);
  /// Plugs in a virtual gamepad; returns its id (negative) for the calls below.
  static int InjectGamepadAdded();
  static void InjectGamepadRemoved(int id);
  static void InjectGamepadButton(int id, GamepadButton b, bool down);
  /// Axis value -1..1 (triggers 0..1); y down as SDL reports it.
  static void InjectGamepadAxis(int id, GamepadAxis a, float value);
};

}  // namespace engine
