/*
 * Fades a UIRect found on the object itself or else below it. The target is looked up afresh for
 * each read and write; without one, reads give 1 and writes do nothing.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/UIRect.h"

namespace engine {

UIRect* TweenAlpha::target() const {
  if (auto* r = GetComponent<UIRect>()) return r;
  return GetComponentInChildren<UIRect>(true);
}

float TweenAlpha::value() const {
  UIRect* r = target();
  return r ? r->alpha() : 1.0f;
}

void TweenAlpha::SetValue(float a) {
  if (UIRect* r = target()) r->SetAlpha(a);
}

void TweenAlpha::OnUpdate(float v, bool) { SetValue(Mathf::LerpUnclamped(from, to, v)); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha) {
  auto* t = BeginTween<TweenAlpha>(go, duration);
  t->from = t->value();
  t->to = alpha;
  t->FinishBegin();
  return t;
}

}  // namespace engine
