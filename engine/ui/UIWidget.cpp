/*
 * Gives widgets their rectangle, derived from size and pivot in local units, and carries it
 * through the Transform for corners and hit tests.
 */
#include "engine/ui/UIWidget.h"

namespace engine {

Bounds2D UIWidget::localRect() const {
  // A centred pivot on a 100x100 widget gives -50..50 on both axes.
  Vector2 mn{-pivot.x * size.x, -pivot.y * size.y};
  return {mn, mn + size};
}

std::array<Vector2, 4> UIWidget::worldCorners() const {
  Bounds2D r = localRect();
  const Transform& t = transform();
  return {t.TransformPoint(r.min), t.TransformPoint({r.min.x, r.max.y}), t.TransformPoint(r.max),
          t.TransformPoint({r.max.x, r.min.y})};
}

Vector2 UIWidget::worldCenter() const { return transform().TransformPoint(localRect().center()); }

bool UIWidget::HitTestWorld(Vector2 world) const {
  Vector2 s = transform().lossyScale();
  if (s.x == 0.0f || s.y == 0.0f) return false;  // collapsed (scaled to nothing)
  // Testing in local space makes rotation and scale apply to the hit area, padding included; edges
  // count as hits.
  Vector2 local = transform().InverseTransformPoint(world);
  Bounds2D r = localRect();
  return local.x >= r.min.x - hitPadding.x && local.x <= r.max.x + hitPadding.x &&
         local.y >= r.min.y - hitPadding.y && local.y <= r.max.y + hitPadding.y;
}

void UIWidget::OnFill(UIPainter&) {}

}  // namespace engine
