#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

/// Scales its object (local scale) from `from` to `to`.
class TweenScale : public UITweener {
 public:
  Vector2 from = Vector2::one();
  Vector2 to = Vector2::one();

  Vector2 value() const { return transform().localScale(); }
  void SetValue(Vector2 v) { transform().SetLocalScale(v); }
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  /// Tweens the object from its scale to `scale` over `duration` seconds.
  static TweenScale* Begin(GameObject* go, float duration, Vector2 scale);

 protected:
  void OnUpdate(float value, bool isFinished) override;
};

}  // namespace engine
