/*
 * Collects SDL events into one process-wide state that the game polls during its tick. Real and
 * injected events both go through `HandleEvent`, which updates the keys, the pointers or the pad
 * they name and notes the device last used. Injection calls only queue; `BeginFrame` replays the
 * queue, so their effect shows from then on. Edges, pointer messages and wheel movement gather
 * until `EndFrame` clears them, so the game has to read them before that. Held keys, axis values
 * and connected pads carry over to the next frame.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyboardState.h"

namespace engine {
namespace {

// The defaults here are also what `Reset` goes back to, since it assigns a fresh object.
struct InputState {
  KeyboardState keys;
  PointerTracker pointers;
  // In order of connection, which decides whose stick wins in `GetStick`. Each pad has its own
  // allocation, so its address stays the same when the vector grows.
  std::vector<std::unique_ptr<Gamepad>> pads;
  std::vector<SDL_Event> injected;
  Vector2 screen{1920.0f, 1080.0f};
  Vector2 wheel;
  float deadZone = 0.2f;
  InputDevice lastDevice = InputDevice::None;
  // Counts down from -1, so virtual ids cannot meet the instance ids of opened pads, which are not
  // negative.
  int nextVirtualPad = -1;
};

// Built on first use, so it is ready even for a call made during static initialisation.
InputState& S() {
  static InputState state;
  return state;
}

Gamepad* FindPad(int id) {
  for (auto& p : S().pads)
    if (p->id() == id) return p.get();
  return nullptr;
}

// For a real pad `which` is a device index, good only for opening it; the pad is stored under its
// joystick instance id, the number that removal, button and axis events carry. A negative `which`
// is already the id of a virtual pad.
void AddPad(int which) {
  auto& s = S();
  if (which < 0) {  // a virtual pad from the injection API
    if (!FindPad(which)) s.pads.push_back(std::make_unique<Gamepad>(which, "Virtual gamepad", nullptr));
    return;
  }
  SDL_GameController* gc = SDL_GameControllerOpen(which);
  if (!gc) {
    Log::Warn(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
  if (FindPad(id)) {  // already open (SDL reports pads present at start-up once more)
    // SDL counts how often a controller is opened, so this undoes only the open above and the
    // stored pad keeps working.
    SDL_GameControllerClose(gc);
    return;
  }
  const char* name = SDL_GameControllerName(gc);
  s.pads.push_back(std::make_unique<Gamepad>(id, name ? name : "Gamepad", gc));
  Log::Info("Gamepad connected: " + s.pads.back()->name());
}

void RemovePad(int id) {
  auto& pads = S().pads;
  for (auto it = pads.begin(); it != pads.end(); ++it)
    if ((*it)->id() == id) {
      // Logged before the erase, which destroys the pad together with its name and closes its
      // controller.
      Log::Info("Gamepad disconnected: " + (*it)->name());
      pads.erase(it);
      return;
    }
}

// Called when focus is lost or the app goes to the background: the matching release events may
// never arrive, and keys or pointers would stay held.
void ReleaseEverything() {
  S().keys.ReleaseAll();
  S().pointers.ReleaseAll();
}

// SDL gives finger positions as fractions of the window: (0.5, 0.5) on 1920x1080 becomes (960,
// 540).
Vector2 FingerPixels(const SDL_TouchFingerEvent& f) { return {f.x * S().screen.x, f.y * S().screen.y}; }

void Queue(const SDL_Event& e) { S().injected.push_back(e); }

}  // namespace

void Input::HandleEvent(const SDL_Event& e) {
  auto& s = S();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      s.keys.Set(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      // Auto-repeat counts here as well, though `Set` makes no edge of it.
      if (e.type == SDL_KEYDOWN) s.lastDevice = InputDevice::Keyboard;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        s.pointers.MouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        s.lastDevice = InputDevice::Mouse;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        s.pointers.MouseButton(e.type == SDL_MOUSEBUTTONDOWN,
                               {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        s.lastDevice = InputDevice::Mouse;
      }
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        s.wheel += Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)};
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already counted
      s.lastDevice = InputDevice::Touch;
      if (e.type == SDL_FINGERDOWN)
        s.pointers.FingerDown(e.tfinger.fingerId, FingerPixels(e.tfinger));
      else if (e.type == SDL_FINGERMOTION)
        s.pointers.FingerMove(e.tfinger.fingerId, FingerPixels(e.tfinger));
      else
        s.pointers.FingerUp(e.tfinger.fingerId, FingerPixels(e.tfinger));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      AddPad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // A late event from a pad already removed finds none and changes no button.
      if (Gamepad* p = FindPad(e.cbutton.which))
        p->SetButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      if (e.type == SDL_CONTROLLERBUTTONDOWN) s.lastDevice = InputDevice::Gamepad;
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Gamepad* p = FindPad(e.caxis.which)) p->SetAxis(e.caxis.axis, e.caxis.value);
      // A resting stick drifts a little: only a real push counts as using the pad.
      if (std::abs(static_cast<float>(e.caxis.value)) / 32767.0f > s.deadZone)
        s.lastDevice = InputDevice::Gamepad;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        SetScreenSize(e.window.data1, e.window.data2);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        ReleaseEverything();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      ReleaseEverything();
      break;
    default:
      break;
  }
}

void Input::BeginFrame() {
  // The queue is emptied before the first event is handled, so anything injected meanwhile would
  // wait for the next frame and not alter the list being walked.
  std::vector<SDL_Event> queued;
  queued.swap(S().injected);
  for (const SDL_Event& e : queued) HandleEvent(e);
}

void Input::EndFrame() {
  auto& s = S();
  s.keys.ClearEdges();
  s.pointers.ClearFrame();
  for (auto& p : s.pads) p->ClearEdges();
  s.wheel = {};
}

// Polls no SDL events itself: the scene sees the injected ones and whatever was passed to
// `HandleEvent` beforehand.
void Input::TickScene(Scene& scene, float realDelta) {
  BeginFrame();
  scene.Tick(realDelta);
  EndFrame();
}

// Dropping the old state destroys its pads, which closes their controllers and leaves pointers
// from `gamepads` dangling. Virtual ids start at -1 again.
void Input::Reset() { S() = InputState{}; }

void Input::SetScreenSize(int width, int height) {
  // An empty size is ignored and the last good one kept, because `QueueFinger` divides by it.
  if (width > 0 && height > 0) S().screen = {static_cast<float>(width), static_cast<float>(height)};
}
Vector2 Input::screenSize() { return S().screen; }

InputDevice Input::lastDevice() { return S().lastDevice; }

bool Input::GetKey(Key k) { return S().keys.held(static_cast<int>(k)); }
bool Input::GetKeyDown(Key k) { return S().keys.pressed(static_cast<int>(k)); }
bool Input::GetKeyUp(Key k) { return S().keys.released(static_cast<int>(k)); }
bool Input::GetKey(SDL_Scancode k) { return S().keys.held(k); }
bool Input::GetKeyDown(SDL_Scancode k) { return S().keys.pressed(k); }
bool Input::GetKeyUp(SDL_Scancode k) { return S().keys.released(k); }
bool Input::anyKeyDown() { return S().keys.anyPressed(); }

const std::vector<PointerEvent>& Input::pointerEvents() { return S().pointers.events(); }
std::vector<Pointer> Input::pointers() { return S().pointers.pointers(); }
const Pointer* Input::FindPointer(int id) { return S().pointers.Find(id); }
Vector2 Input::mousePosition() { return S().pointers.mousePosition(); }
Vector2 Input::lastTouchPosition() { return S().pointers.lastPosition(); }
Vector2 Input::mouseWheel() { return S().wheel; }

namespace {
// Searches the frame's messages and not the held state, so a click that starts and ends within one
// frame still shows as both.
bool MouseEvent(PointerPhase phase) {
  for (const PointerEvent& e : S().pointers.events())
    if (e.id == PointerTracker::kMouseId && e.phase == phase) return true;
  return false;
}
}  // namespace

bool Input::GetMouseButton() { return S().pointers.Find(PointerTracker::kMouseId) != nullptr; }
bool Input::GetMouseButtonDown() { return MouseEvent(PointerPhase::Down); }
bool Input::GetMouseButtonUp() { return MouseEvent(PointerPhase::Up); }

int Input::gamepadCount() { return static_cast<int>(S().pads.size()); }
std::vector<const Gamepad*> Input::gamepads() {
  std::vector<const Gamepad*> out;
  for (auto& p : S().pads) out.push_back(p.get());
  return out;
}
bool Input::GetButton(GamepadButton b) {
  for (auto& p : S().pads)
    if (p->button(b)) return true;
  return false;
}
// Edges are kept per pad, so a press on a second pad is reported even while the first holds the
// same button.
bool Input::GetButtonDown(GamepadButton b) {
  for (auto& p : S().pads)
    if (p->buttonDown(b)) return true;
  return false;
}
bool Input::GetButtonUp(GamepadButton b) {
  for (auto& p : S().pads)
    if (p->buttonUp(b)) return true;
  return false;
}
// Sticks are not added together. `stick` gives exactly zero inside the dead zone, so the first
// non-zero result belongs to the oldest pad being pushed.
Vector2 Input::GetStick(GamepadStick s) {
  for (auto& p : S().pads) {
    Vector2 v = p->stick(s, S().deadZone);
    if (v.sqrMagnitude() > 0.0f) return v;
  }
  return {};
}
float Input::GetTrigger(GamepadTrigger t) {
  float best = 0.0f;
  for (auto& p : S().pads) best = std::max(best, p->trigger(t, S().deadZone));
  return best;
}
// The upper limit keeps the divisor `1 - deadZone` in the pads' rescaling at 0.05 or more.
void Input::SetDeadZone(float deadZone) { S().deadZone = Mathf::Clamp(deadZone, 0.0f, 0.95f); }
float Input::deadZone() { return S().deadZone; }

// --- injection: every call becomes the SDL event a real device would send ---

void Input::InjectKey(SDL_Scancode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = k;
  Queue(e);
}

void Input::InjectMouseMove(Vector2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = Mathf::RoundToInt(p.x);
  e.motion.y = Mathf::RoundToInt(p.y);
  Queue(e);
}

void Input::InjectMouseButton(bool down, Vector2 p) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = Mathf::RoundToInt(p.x);
  e.button.y = Mathf::RoundToInt(p.y);
  Queue(e);
}

namespace {
// The position is stored as a fraction of the current screen: x = 480 on a width of 1920 becomes
// 0.25. If the width changes to 1280 before the event is handled, the finger lands at 320.
void QueueFinger(Uint32 type, int finger, Vector2 p) {
  SDL_Event e{};
  e.type = type;
  // Has to differ from SDL_MOUSE_TOUCHID, or `HandleEvent` would drop the finger as a copy of the
  // mouse.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  // Normalised like SDL's own events; turned back into pixels with the screen size.
  e.tfinger.x = p.x / S().screen.x;
  e.tfinger.y = p.y / S().screen.y;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  Queue(e);
}
}  // namespace

void Input::InjectFingerDown(int finger, Vector2 p) { QueueFinger(SDL_FINGERDOWN, finger, p); }
void Input::InjectFingerMove(int finger, Vector2 p) { QueueFinger(SDL_FINGERMOTION, finger, p); }
void Input::InjectFingerUp(int finger, Vector2 p) { QueueFinger(SDL_FINGERUP, finger, p); }

// The id is usable at once, though the pad exists only after the next `BeginFrame`: button and
// axis calls made meanwhile queue behind the added event and so find the pad. The first call
// returns -1, the next -2.
int Input::InjectGamepadAdded() {
  int id = S().nextVirtualPad--;
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEADDED;
  e.cdevice.which = id;  // negative: virtual (real device indices are never negative)
  Queue(e);
  return id;
}

void Input::InjectGamepadRemoved(int id) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = id;
  Queue(e);
}

void Input::InjectGamepadButton(int id, GamepadButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = id;
  e.cbutton.button = static_cast<Uint8>(b);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  Queue(e);
}

void Input::InjectGamepadAxis(int id, GamepadAxis a, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = id;
  e.caxis.axis = static_cast<Uint8>(a);
  // Clamped before scaling so that the result fits a Sint16; -1 becomes -32767, which `SetAxis`
  // turns back into exactly -1.
  e.caxis.value = static_cast<Sint16>(Mathf::RoundToInt(Mathf::Clamp(value, -1.0f, 1.0f) * 32767.0f));
  Queue(e);
}

}  // namespace engine
