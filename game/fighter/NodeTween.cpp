/*
 * Runs a timed blend on its object's transform; both play methods reset the clock, and Update
 * advances it until the end value is applied.
 */
#include "game/fighter/NodeTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void NodeTween::PlayForward() {
  reverse_ = false;
  playing_ = true;
  elapsed_ = 0.0f;
  // Applied at once, so the start pose does not wait for the next Update.
  Apply(0.0f);
}

void NodeTween::PlayReverse() {
  reverse_ = true;
  playing_ = true;
  elapsed_ = 0.0f;
  Apply(1.0f);
}

engine::Vector2 NodeTween::Evaluate(float t) const {
  const float s = engine::Mathf::SmoothStep(0.0f, 1.0f, t);
  return engine::Vector2::LerpUnclamped(from, to, s);
}

void NodeTween::Apply(float t) {
  const engine::Vector2 v = Evaluate(t);
  if (kind == Kind::Scale)
    transform().SetLocalScale(v);
  else
    transform().SetLocalPosition(v);
}

void NodeTween::Update() {
  if (!playing_) return;
  elapsed_ += engine::Time::deltaTime();
  const float u = duration > 0 ? engine::Mathf::Clamp01(elapsed_ / duration) : 1.0f;
  // In reverse, a quarter of the way through evaluates t = 0.75, which smooth-step turns into
  // about 0.84.
  Apply(reverse_ ? 1.0f - u : u);
  if (u >= 1.0f) playing_ = false;
}

}  // namespace game
