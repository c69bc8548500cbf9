/*
 * Interpolates the local scale without clamping the factor, so a v beyond 0..1 overshoots either
 * end.
 */
#include "engine/ui/TweenScale.h"

namespace engine {

void TweenScale::OnUpdate(float v, bool) { SetValue(Vector2::LerpUnclamped(from, to, v)); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector2 scale) {
  auto* t = BeginTween<TweenScale>(go, duration);
  t->from = t->value();
  t->to = scale;
  t->FinishBegin();
  return t;
}

}  // namespace engine
