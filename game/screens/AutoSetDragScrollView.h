#pragma once
#include "engine/core/Component.h"

namespace game {

/// Wires a list item to its list: when created, the drag-scroll component on its object is
/// pointed at the nearest scroll view above it, so that dragging the item scrolls the list.
/// Items of the shop, mission and battle-pass lists carry one.
class AutoSetDragScrollView : public engine::Component {
 public:
  /// Makes dragging `item` scroll the list it is in: adds the drag-scroll component and this.
  static void Attach(engine::GameObject* item);

  void Awake() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
