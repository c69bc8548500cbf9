#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UITweener;
}

namespace game {

/// Plays a group of UI tweeners together: the tweeners of one tween group found under
/// `_tweenTargets` when created. Finishing is timed in real seconds, so screens animate while
/// the game is paused or slowed down. Keep it on an object that stays active (the screen's
/// root rather than the group it switches), or its finish sequence stops with the object.
class TweenManager : public engine::Component {
 public:
  enum class StopAction { Nothing = 0, Disable = 1 };

  /// The tweeners played (collected when created).
  std::vector<engine::Ref<engine::UITweener>> tweeners;
  /// Where the tweeners are searched (this object when unset); the object itself counts.
  engine::Ref<engine::GameObject> _tweenTargets;
  /// The tween group this manager plays (tweeners within 0.01 of it).
  float tweenGroup = 0.0f;
  /// What happens to the tweeners' objects when a play finishes.
  StopAction stopAction = StopAction::Nothing;

  /// Collects the tweeners (call again after changing `_tweenTargets` or `tweenGroup`).
  void CollectTweeners();
  /// Plays every tweener forward from its beginning; `onFinish` runs once the longest
  /// (delay + duration) has passed in real time. A previous play's finish is dropped.
  void Play(std::function<void()> onFinish);
  /// Every tweener back to its beginning (objects on, finish dropped).
  void ResetToBeginning();
  /// Every tweener jumps to its end (objects on); the pending finish never runs.
  void StopPlay();
  /// Switches every tweener's object.
  void SetActive(bool isActive);

  bool animating() const { return _animating; }
  /// Longest delay + duration among the tweeners (0 without tweeners).
  float PlayTime() const;

  void Awake() override { CollectTweeners(); }
  bool wantsUpdates() const override { return false; }

 private:
  engine::Sequence FinishAfter(float seconds);
  void StopFinish();

  bool _animating = false;
  engine::SequenceHandle coroOnFinish;
  std::function<void()> onFinish;
};

}  // namespace game
