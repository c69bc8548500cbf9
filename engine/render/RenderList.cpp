#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/render/Renderable.h"
#include "engine/render/SortingLayer.h"

namespace engine {

// Busy scenes add and remove renderables by the hundred each second (bullets, effects), so
// both are constant time: the index map says where each item sits.
void RenderList::Add(Renderable* r) {
  if (r->listIndex_ != Renderable::kNotListed) return;
  r->listIndex_ = items_.size();
  items_.push_back(r);
}

void RenderList::Remove(Renderable* r) {
  const size_t at = r->listIndex_;
  if (at == Renderable::kNotListed || at >= items_.size() || items_[at] != r) return;
  r->listIndex_ = Renderable::kNotListed;
  Renderable* last = items_.back();
  items_.pop_back();
  if (last != r) {
    items_[at] = last;
    last->listIndex_ = at;
  }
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
