#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// Lays its children out in cells: `cellWidth` x `cellHeight` reference units, `maxPerLine`
/// cells per row (Horizontal) or per column (Vertical; 0 = one line). The first cell sits at
/// the grid's origin, the others to the right and downward; `pivot` shifts the whole block
/// (0,1 = the first cell at the origin, 0.5,0.5 = the block centred on it). Inactive children
/// take no cell (with `hideInactive`). Lays out at Start, on `Reposition()`, and at the next
/// frame after `repositionNow` is set.
class Grid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  int maxPerLine = 0;
  Vector2 pivot{0.0f, 1.0f};
  bool hideInactive = true;
  /// Set to lay out at the next frame (then cleared).
  bool repositionNow = false;
  /// Raised after every layout.
  Event<> onReposition;

  void Start() override;
  void Update() override;
  /// Lays the children out now.
  void Reposition();
  /// The children that take cells, in layout order.
  std::vector<Transform*> GetChildList() const;
};

}  // namespace engine
