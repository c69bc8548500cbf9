/*
 * Blends the four colour channels separately and writes the result to the widget on the same
 * object; without a widget, reads give white and writes are dropped.
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* TweenColor::target() const { return GetComponent<UIWidget>(); }

Color TweenColor::value() const {
  UIWidget* w = target();
  return w ? w->color : Color::white();
}

void TweenColor::SetValue(Color c) {
  if (UIWidget* w = target()) w->color = c;
}

void TweenColor::OnUpdate(float v, bool) {
  // Unclamped so overshooting curves overshoot the colour too (then clamped per channel).
  Color c{Mathf::LerpUnclamped(from.r, to.r, v), Mathf::LerpUnclamped(from.g, to.g, v),
          Mathf::LerpUnclamped(from.b, to.b, v), Mathf::LerpUnclamped(from.a, to.a, v)};
  // From red 0.2 to red 1 with v = 1.1, the blend gives 1.08, which is stored as 1.
  SetValue({Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)});
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
  auto* t = BeginTween<TweenColor>(go, duration);
  t->from = t->value();
  t->to = color;
  t->FinishBegin();
  return t;
}

}  // namespace engine
