#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/render/Renderable.h"
#include "engine/render/SortingLayer.h"

namespace engine {

void RenderList::Add(Renderable* r) {
  if (std::find(items_.begin(), items_.end(), r) == items_.end()) items_.push_back(r);
}

void RenderList::Remove(Renderable* r) {
  auto it = std::find(items_.begin(), items_.end(), r);
  if (it == items_.end()) return;
  *it = items_.back();
  items_.pop_back();
}

const std::vector<Renderable*>& RenderList::Sorted() {
  struct Key {
    int layer;
    int order;
    float z;
    uint64_t serial;
    Renderable* r;
  };
  std::vector<Key> keys;
  keys.reserve(items_.size());
  for (Renderable* r : items_)
    keys.push_back(
        {SortingLayer::IndexOf(r->sortingLayerName), r->sortingOrder, r->transform().localZ, r->serial(), r});
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // further back (higher z) first
    return a.serial < b.serial;
  });
  sorted_.clear();
  for (auto& k : keys) sorted_.push_back(k.r);
  return sorted_;
}

}  // namespace engine
