#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

/// Moves its object from `from` to `to` (local position, or world with `worldSpace`).
class TweenPosition : public UITweener {
 public:
  Vector2 from;
  Vector2 to;
  bool worldSpace = false;

  Vector2 value() const;
  void SetValue(Vector2 v);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  /// Tweens the object from where it is to `pos` over `duration` seconds; returns the tweener.
  static TweenPosition* Begin(GameObject* go, float duration, Vector2 pos, bool worldSpace = false);

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

}  // namespace engine
