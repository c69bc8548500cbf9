#pragma once
#include <map>
#include <vector>

#include "engine/input/PointerTracker.h"
#include "engine/ui/UIPointerInfo.h"

namespace engine {

class UISystem;
class UIWidget;

/// Delivers pointer messages to widgets: each pointer (mouse or finger) presses the topmost
/// raycast target under it and keeps it until release, so several fingers work several
/// controls at once. Hover follows the mouse. See `IPointerHandler` for the messages.
class PointerRouter {
 public:
  /// Screen pixels a pointer moves before a drag starts (mouse / touch).
  float mouseDragThreshold = 4.0f;
  float touchDragThreshold = 10.0f;
  /// Screen pixels after which a release no longer counts as a click (mouse / touch).
  float mouseClickThreshold = 10.0f;
  float touchClickThreshold = 40.0f;

  /// Routes this frame's pointer messages, in order.
  void Process(UISystem& ui, const std::vector<PointerEvent>& events, Vector2 screenSize);
  /// Forgets every pointer (without messages).
  void Clear();

  /// The pointer being delivered now (or the last one delivered).
  const UIPointerInfo& current() const { return current_; }
  /// The pointer with this id while it is down; null otherwise.
  const UIPointerInfo* Find(int id) const;
  /// True when this pointer is down on a UI widget (the game should not treat it as its own).
  bool IsPressingUI(int id) const;
  /// Object under the mouse (hover), if any.
  GameObject* hovered() const { return hover_.get(); }

 private:
  void Locate(UISystem& ui, UIPointerInfo& p, Vector2 screenPos, Vector2 screenSize);
  void Down(UISystem& ui, const PointerEvent& e, Vector2 screenSize);
  void Move(UISystem& ui, const PointerEvent& e, Vector2 screenSize);
  void Up(UISystem& ui, const PointerEvent& e, Vector2 screenSize);
  void Hover(GameObject* now);
  GameObject* HitObject(UISystem& ui, Vector2 screenPos, Vector2 screenSize) const;

  std::map<int, UIPointerInfo> pointers_;
  UIPointerInfo current_;
  Ref<GameObject> hover_;
};

}  // namespace engine
