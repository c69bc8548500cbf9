#pragma once
#include "engine/ui/UITweener.h"

namespace engine {

class UIRect;

/// Fades the widget or panel on its object (or the first one below it) from `from` to `to`;
/// everything under it fades along, since alpha multiplies down the tree.
class TweenAlpha : public UITweener {
 public:
  float from = 1.0f;
  float to = 1.0f;

  float value() const;
  void SetValue(float a);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  /// Fades the object from its alpha to `alpha` over `duration` seconds.
  static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float value, bool isFinished) override;

 private:
  UIRect* target() const;
};

}  // namespace engine
