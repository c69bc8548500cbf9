/*
 * Derives the panel's clip window in three spaces, each built on the last: local units, world
 * units through the Transform, then the root's reference units.
 */
#include "engine/ui/UIPanel.h"

#include "engine/ui/UIRoot.h"

namespace engine {

Bounds2D UIPanel::localClipRect() const {
  return Bounds2D::FromCenterSize(clipCenter + clipOffset, clipSize);
}

Bounds2D UIPanel::worldClipRect() const {
  if (clipping == UIClipping::None) return UIBounds::Everything();
  Bounds2D local = localClipRect();
  Bounds2D w = UIBounds::Empty();
  // All four corners are mapped, so `w` is the axis-aligned box around them.
  for (Vector2 c :
       {local.min, local.max, Vector2{local.min.x, local.max.y}, Vector2{local.max.x, local.min.y}})
    w.Encapsulate(transform().TransformPoint(c));
  return w;
}

Bounds2D UIPanel::referenceClipRect() const {
  Bounds2D w = worldClipRect();
  if (clipping == UIClipping::None) return w;
  UIRoot* r = root();
  // Without a root there is no reference space to convert into, so world units are returned.
  if (!r) return w;
  Bounds2D out = UIBounds::Empty();
  out.Encapsulate(r->WorldToReference(w.min));
  out.Encapsulate(r->WorldToReference(w.max));
  return out;
}

}  // namespace engine
