#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// What the UI knows about one pointer: where it is in screen pixels, in reference units and
/// in the widgets' world, what it pressed and whether it is dragging.
struct UIPointerInfo {
  int id = 0;
  bool touch = false;
  Vector2 screenPosition;            ///< pixels, origin top-left, y down
  Vector2 referencePosition;         ///< reference units, origin centre, y up
  Vector2 worldPosition;             ///< world units of the UI objects
  Vector2 delta;                     ///< last movement, reference units
  Vector2 totalDelta;                ///< movement since the press, reference units
  float totalScreenDistance = 0.0f;  ///< screen pixels travelled since the press (for thresholds)
  Ref<GameObject> pressed;           ///< object of the widget it went down on, if any
  Ref<GameObject> dragTarget;        ///< object that takes its drags, if any
  bool isDown = false;
  bool dragStarted = false;
  bool clickCancelled = false;
};

}  // namespace engine
