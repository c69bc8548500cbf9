#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class UITweener;
}

namespace game {

/// A set of UI tweeners played together (the control overlay's show or hide animation).
class TweenSet {
 public:
  std::vector<engine::Ref<engine::UITweener>> tweeners;

  /// Restarts every tweener forward from its beginning.
  void Play();
  /// Puts every tweener back at its beginning and shows that value, without playing.
  void ResetToBeginning();
  /// Times Play was called (for the tests and tools).
  int playCount() const { return plays_; }

 private:
  int plays_ = 0;
};

}  // namespace game
