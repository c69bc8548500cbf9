#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UITweener;
}

namespace game {

/// Replays the tweeners of its object every time the object is shown: each one found when the
/// component is created is played forward and reset to its beginning, so an animation that
/// ran out (or stopped half-way when the object was hidden) starts over on every showing.
class PlayTweenOnEnable : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  bool wantsUpdates() const override { return false; }

  const std::vector<engine::Ref<engine::UITweener>>& tweeners() const { return _tweeners; }

 private:
  std::vector<engine::Ref<engine::UITweener>> _tweeners;
};

}  // namespace game
