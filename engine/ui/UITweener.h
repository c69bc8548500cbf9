#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

/// How a tween runs once it reaches an end.
enum class UITweenStyle { Once, Loop, PingPong };
/// Easing applied to the tween's progress before the curve.
enum class UIEase { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

/// Base of the tweeners: animates a value from `from` to `to` over `duration` seconds after
/// `delay` seconds. Progress (the tween factor, 0..1) runs forward or in reverse; a tween plays
/// while the component is enabled and switches itself off when a Once tween reaches its end,
/// raising `onFinished`. With `ignoreTimeScale` (the default) it counts real time, so screens
/// animate while the game is paused or in slow motion.
class UITweener : public Component {
 public:
  UIEase method = UIEase::Linear;
  UITweenStyle style = UITweenStyle::Once;
  /// Shapes the eased progress; empty = straight.
  AnimationCurve animationCurve;
  bool ignoreTimeScale = true;
  /// Seconds before the tween starts moving, counted from its start (play or reset).
  float delay = 0.0f;
  /// Seconds from one end to the other.
  float duration = 1.0f;
  /// Tweens that play together share a group id.
  int tweenGroup = 0;
  /// Raised when a Once tween reaches the end it runs toward.
  Event<> onFinished;

  void Update() override;

  /// Progress 0..1 (before easing).
  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float f) { factor_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
  /// +1 running forward, -1 in reverse.
  int direction() const { return direction_; }
  /// Plays toward the end (forward) or the beginning, from where it is now.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Reverses the direction and plays.
  void Toggle() { Play(direction_ < 0); }
  /// Back to the start of the current direction; the delay applies again.
  void ResetToBeginning();
  /// Shows the value at progress `factor` (0..1, eased and curved) without changing the
  /// progress. Sample(1, true) shows the end.
  void Sample(float factor, bool isFinished);
  /// Jumps to the end of the current direction and stops, without `onFinished`.
  void Finish();

 protected:
  /// Applies the value for eased progress `value` (0..1, may overshoot with curves).
  virtual void OnUpdate(float value, bool isFinished) = 0;

  /// Shared set-up of the Begin helpers: finds or adds T on the object, restarts it forward
  /// with this duration; a zero duration shows the end at once and leaves it off.
  template <class T>
  static T* BeginTween(GameObject* go, float duration) {
    T* t = go->GetComponent<T>();
    if (!t) t = go->AddComponent<T>();
    t->started_ = false;
    t->duration = duration;
    t->factor_ = 0.0f;
    t->direction_ = 1;
    t->style = UITweenStyle::Once;
    t->SetEnabled(true);
    return t;
  }
  /// Called by the Begin helpers after they set from/to.
  void FinishBegin() {
    if (duration <= 0.0f) {
      Sample(1.0f, true);
      SetEnabled(false);
    }
  }

 private:
  float Now() const;
  float Ease(float v) const;

  bool started_ = false;
  float startTime_ = 0.0f;
  float factor_ = 0.0f;
  int direction_ = 1;
};

}  // namespace engine
