/*
 * Moves a transform in local or world space, with one flag choosing the space for both reads and
 * writes.
 */
#include "engine/ui/TweenPosition.h"

namespace engine {

Vector2 TweenPosition::value() const {
  return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Vector2 v) {
  if (worldSpace)
    transform().SetPosition(v);
  else
    transform().SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float v, bool) { SetValue(Vector2::LerpUnclamped(from, to, v)); }

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector2 pos, bool worldSpace) {
  auto* t = BeginTween<TweenPosition>(go, duration);
  // Set before value() is read, or the start would be taken in the wrong space.
  t->worldSpace = worldSpace;
  t->from = t->value();
  t->to = pos;
  t->FinishBegin();
  return t;
}

}  // namespace engine
