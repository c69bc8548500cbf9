#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

class UIWidget;

/// Changes the colour (alpha included) of the widget on its object from `from` to `to`.
class TweenColor : public UITweener {
 public:
  Color from = Color::white();
  Color to = Color::white();

  Color value() const;
  void SetValue(Color c);
  void SetStartToCurrentValue() { from = value(); }
  void SetEndToCurrentValue() { to = value(); }
  /// Tweens the widget from its colour to `color` over `duration` seconds.
  static TweenColor* Begin(GameObject* go, float duration, Color color);

 protected:
  void OnUpdate(float value, bool isFinished) override;

 private:
  UIWidget* target() const;
};

}  // namespace engine
