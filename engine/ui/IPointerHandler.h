#pragma once
#include "engine/core/Math.h"

namespace engine {

/// The pointer messages the UI sends. A component that implements this, on the object of the
/// raycast-target widget under the pointer, receives them:
/// - `OnHover(bool)`: the mouse came over / left (mouse only; also keyboard focus via OnSelect);
/// - `OnPress(bool)`: a pointer went down on it / came up again (wherever it is then);
/// - `OnClick()`: it came up over the same object without having moved far;
/// - `OnDragStart()`, `OnDrag(delta)`, `OnDragEnd()`: the pressed pointer moves; delta in reference
///   units, y up. Drags go to the nearest object, from the pressed one upward, with a handler
///   whose `handlesDrag()` is true (a button inside a scroll view scrolls it); that object also
///   gets the press and release;
/// - `OnSelect(bool)`: keyboard or gamepad focus arrived / left.
/// Where the pointer is during a message: `UISystem::currentPointer()`.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnHover(bool /*isOver*/) {}
  virtual void OnPress(bool /*isDown*/) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
  virtual void OnSelect(bool /*selected*/) {}
  /// True for handlers that take drags (scroll views, sliders, joysticks).
  virtual bool handlesDrag() const { return false; }
};

}  // namespace engine
