#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

/// The enabled pointer handlers on one active object (a snapshot: handlers may change the object).
inline std::vector<IPointerHandler*> PointerHandlersOf(GameObject* obj) {
  std::vector<IPointerHandler*> out;
  if (!obj || obj->destroyed() || !obj->activeInHierarchy()) return out;
  for (auto& c : obj->components())
    if (auto* h = ComponentCast::To<IPointerHandler>(c.get()); h && c->alive() && c->enabled()) out.push_back(h);
  return out;
}

/// Calls `f(handler)` for every enabled pointer handler on the object. A handler whose object
/// is destroyed by an earlier one gets nothing.
template <class F>
void SendPointerMessage(GameObject* obj, F&& f) {
  Ref<GameObject> keep(obj);
  for (IPointerHandler* h : PointerHandlersOf(obj)) {
    if (!keep) return;
    f(*h);
  }
}

/// The object that takes the drags of a press on `pressed`: it or its nearest ancestor with a
/// handler that handles drags; null when none does.
inline GameObject* FindDragTarget(GameObject* pressed) {
  for (GameObject* o = pressed; o; o = o->parent())
    for (IPointerHandler* h : PointerHandlersOf(o))
      if (h->handlesDrag()) return o;
  return nullptr;
}

}  // namespace engine
