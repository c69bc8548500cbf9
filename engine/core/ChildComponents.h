#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// What `root.GetComponentsInChildren<T>()` finds (active objects only), kept between calls
/// and gathered again only after the root's subtree changed (GameObject::subtreeVersion). For
/// lookups that run every frame over a subtree that seldom changes, such as the UI. The list
/// holds plain pointers: whatever would make one stale (a component or object destroyed)
/// changes the version first, so a list read in the same frame as it was checked is sound;
/// keep it no longer than that.
template <class T>
class ChildComponents {
 public:
  /// The components, in the order GetComponentsInChildren gives them. Empty while the root is
  /// inactive or gone.
  const std::vector<T*>& Of(GameObject& root) {
    // Above the root nothing can change what is found below it, only whether anything is.
    static const std::vector<T*> none;
    if (!root.activeInHierarchy()) return none;
    if (root_.get() != &root || version_ != root.subtreeVersion()) {
      root_ = &root;
      version_ = root.subtreeVersion();
      found_ = root.GetComponentsInChildren<T>();
    }
    return found_;
  }

 private:
  Ref<GameObject> root_;
  uint64_t version_ = 0;
  std::vector<T*> found_;
};

}  // namespace engine
