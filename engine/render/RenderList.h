#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Renderable;

/// The scene's list of enabled renderables, kept by the renderables themselves as they are
/// enabled and disabled, so the draw pass never scans every component.
class RenderList : public SceneSystem {
 public:
  explicit RenderList(Scene&) {}
  void Add(Renderable* r);
  void Remove(Renderable* r);
  const std::vector<Renderable*>& items() const { return items_; }
  /// The items in draw order (back to front).
  const std::vector<Renderable*>& Sorted();

 private:
  std::vector<Renderable*> items_;  // each item keeps its own position (Renderable::listIndex_)
  std::vector<Renderable*> sorted_;
};

}  // namespace engine
