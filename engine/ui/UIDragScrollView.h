#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class ScrollView;

/// Hands the presses and drags that reach its object to a scroll view, so that dragging an item
/// (a card, a button, a list row) scrolls the list it sits in, even when something between the
/// item and the list would take the drag itself. With no scroll view set it passes nothing on.
class UIDragScrollView : public Component, public IPointerHandler {
 public:
  /// The scroll view that moves; not owned.
  Ref<ScrollView> scrollView;

  bool wantsUpdates() const override { return false; }
  bool handlesDrag() const override { return true; }
  void OnPress(bool isDown) override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;
};

}  // namespace engine
