#pragma once
#include <vector>

#include "engine/ui/UIBounds.h"

namespace engine {

class UIPanel;
class UIRoot;
class UIWidget;

/// One widget in draw order with what limits it.
struct UIDrawItem {
  UIWidget* widget = nullptr;
  /// Its panel (nearest above or on its object), null for the root's own layer.
  UIPanel* panel = nullptr;
  /// Intersection of the clip rectangles of its panels, in reference units.
  Bounds2D clip;
  /// True when some panel above clips (draw with a clip rectangle).
  bool clipped = false;
};

/// Lists the active, enabled widgets of a UI tree bottom to top: by panel depth, then widget
/// depth, then tree order (later siblings over earlier ones). Hits are tested top to bottom.
class UIDrawOrder {
 public:
  static std::vector<UIDrawItem> Collect(UIRoot& root);
};

}  // namespace engine
