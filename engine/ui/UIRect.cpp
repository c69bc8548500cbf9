/*
 * Walks up the Transform chain for what a node inherits.
 */
#include "engine/ui/UIRect.h"

#include "engine/ui/UIRoot.h"

namespace engine {

float UIRect::finalAlpha() const {
  float a = alpha();
  // Starts at the parent because `a` already holds this node's alpha; disabled rects do not dim.
  for (Transform* t = transform().parent(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* r = ComponentCast::To<UIRect>(c.get()); r && r->alive() && r->enabled()) a *= r->alpha();
  return a;
}

UIRoot* UIRect::root() const { return GetComponentInParent<UIRoot>(true); }

}  // namespace engine
