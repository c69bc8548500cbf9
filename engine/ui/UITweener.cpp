/*
 * Advances a tween's factor by frame time and hands the shaped value to the subclass. `Update`
 * waits out the delay, steps the factor in the current direction, wraps or reflects it by style,
 * and then samples it. `Sample` clamps, eases and applies the curve in that order before calling
 * `OnUpdate`. `Play` and `ResetToBeginning` steer the same start time, factor and direction.
 */
#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

float Bounce(float v) {
  // Four parabolas of equal steepness meet end to end, each shifted to its own low point: v = 0.5
  // falls in the second and gives about 0.766.
  if (v < 0.363636f) return 7.5625f * v * v;
  if (v < 0.727272f) {
    v -= 0.545454f;
    return 7.5625f * v * v + 0.75f;
  }
  if (v < 0.909090f) {
    v -= 0.818181f;
    return 7.5625f * v * v + 0.9375f;
  }
  v -= 0.9545454f;
  return 7.5625f * v * v + 0.984375f;
}

}  // namespace

float UITweener::Now() const { return ignoreTimeScale ? Time::unscaledTime() : Time::time(); }

float UITweener::Ease(float v) const {
  switch (method) {
    case UIEase::EaseIn:
      return 1.0f - std::sin(0.5f * kPi * (1.0f - v));
    case UIEase::EaseOut:
      return std::sin(0.5f * kPi * v);
    case UIEase::EaseInOut:
      // The slope is zero at both ends, so motion starts and stops gently.
      return v - std::sin(2.0f * kPi * v) / (2.0f * kPi);
    case UIEase::BounceIn:
      return 1.0f - Bounce(1.0f - v);
    case UIEase::BounceOut:
      return Bounce(v);
    default:
      return v;
  }
}

void UITweener::Update() {
  const float now = Now();
  const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The first update only fixes the start time; movement begins on a later frame.
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
    return;
  }
  if (now < startTime_) return;
  // Only the part of this frame after the delay ran out moves the tween.
  const float step = std::min(delta, now - startTime_);
  // Without a duration the factor jumps a whole length at once, which also avoids dividing by
  // zero.
  factor_ += duration > 0.0f ? direction_ * step / duration : static_cast<float>(direction_);

  if (style == UITweenStyle::Loop) {
    // Keeps the overshoot so the loop stays in time: 1.2 becomes 0.2, and -0.2 becomes 0.8.
    if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
  } else if (style == UITweenStyle::PingPong) {
    if (factor_ > 1.0f) {
      // Reflects the overshoot off the end: 1.2 becomes 0.8, now heading back.
      factor_ = 1.0f - (factor_ - std::floor(factor_));
      direction_ = -direction_;
    } else if (factor_ < 0.0f) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      direction_ = -direction_;
    }
  }

  // Frame deltas summed in floats fall a hair short of the end; that hair counts as arrived.
  constexpr float kEnd = 1e-4f;
  if (style == UITweenStyle::Once && (duration <= 0.0f || (direction_ > 0 && factor_ >= 1.0f - kEnd) ||
                                      (direction_ < 0 && factor_ <= kEnd))) {
    factor_ = direction_ > 0 ? 1.0f : 0.0f;
    Sample(factor_, true);
    // Switched off before the event is raised, so a handler that calls `Play` leaves the tween
    // running.
    SetEnabled(false);
    onFinished.Invoke();
    return;
  }
  Sample(factor_, false);
}

void UITweener::Play(bool forward) {
  direction_ = forward ? 1 : -1;
  // A tween that has already started keeps its start time, so reversing it midway does not wait
  // for the delay again.
  if (!started_) {
    started_ = true;
    startTime_ = Now() + delay;
  }
  SetEnabled(true);
}

void UITweener::ResetToBeginning() {
  started_ = false;
  // A reversed tween begins at 1.
  factor_ = direction_ < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
  float v = Ease(Mathf::Clamp01(factor));
  OnUpdate(animationCurve.Evaluate(v), isFinished);
}

void UITweener::Finish() {
  factor_ = direction_ > 0 ? 1.0f : 0.0f;
  Sample(factor_, true);
  SetEnabled(false);
}

}  // namespace engine
