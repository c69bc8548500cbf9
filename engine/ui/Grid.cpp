/*
 * Collects the children that take cells, places them line by line from the origin, then shifts the
 * whole block to suit the pivot and raises onReposition.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

namespace engine {

void Grid::Start() { Reposition(); }

void Grid::Update() {
  if (!repositionNow) return;
  // Cleared before the layout, so an onReposition listener can set it again to ask for another one
  // next frame.
  repositionNow = false;
  Reposition();
}

std::vector<Transform*> Grid::GetChildList() const {
  std::vector<Transform*> out;
  for (Transform* c : transform().children())
    if (!hideInactive || c->gameObject().activeSelf()) out.push_back(c);
  // The stable sort keeps children with equal names in hierarchy order.
  if (sorting == Sorting::Alphabetic)
    std::stable_sort(out.begin(), out.end(),
                     [](Transform* a, Transform* b) { return a->gameObject().name < b->gameObject().name; });
  return out;
}

void Grid::Reposition() {
  std::vector<Transform*> list = GetChildList();
  const int n = static_cast<int>(list.size());
  const int perLine = maxPerLine > 0 ? maxPerLine : std::max(n, 1);
  int cols = 0, rows = 0;
  for (int i = 0; i < n; ++i) {
    int along = i % perLine, across = i / perLine;
    int col = arrangement == Arrangement::Horizontal ? along : across;
    int row = arrangement == Arrangement::Horizontal ? across : along;
    cols = std::max(cols, col + 1);
    rows = std::max(rows, row + 1);
    list[i]->SetLocalPosition({col * cellWidth, -row * cellHeight});
  }
  if (n > 0 && (pivot.x != 0.0f || pivot.y != 1.0f)) {
    // Shift the block so that `pivot` of the span from first to last cell centre is the origin.
    Vector2 span{(cols - 1) * cellWidth, (rows - 1) * cellHeight};
    // Three columns by two rows of 200-unit cells span (400, 200); pivot (0.5, 0.5) shifts by
    // (-200, 100), so the first cell lands at (-200, 100) and the last at (200, -100).
    Vector2 shift{-pivot.x * span.x, (1.0f - pivot.y) * span.y};
    for (Transform* t : list) t->SetLocalPosition(t->localPosition() + shift);
  }
  onReposition.Invoke();
}

}  // namespace engine
