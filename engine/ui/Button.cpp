/*
 * Turns hover, focus, press and enable messages into one of four looks and eases the target
 * between them. The handlers record flags and pick a state, SetState sets up an ease from the look
 * of the moment, Update advances it in unscaled time, and SnapToState ends it at once. Tint and
 * scale multiply captured defaults, so the capture has to come before the first write to the
 * target.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void Button::Awake() {
  if (UIWidget* w = widget()) w->raycastTarget = isEnabled_;
}

void Button::Start() {
  if (!captured_) CaptureDefaults();
  SnapToState();
}

UIWidget* Button::widget() const { return GetComponent<UIWidget>(); }

void Button::CaptureDefaults() {
  if (auto* w = target().GetComponent<UIWidget>()) defaultColor_ = w->color;
  defaultScale_ = target().transform().localScale();
  captured_ = true;
}

Color Button::TintFor(State s) const {
  switch (s) {
    case State::Hover:
      return hover;
    case State::Pressed:
      return pressed;
    case State::Disabled:
      return disabledColor;
    default:
      return Color::white();
  }
}

float Button::ScaleFor(State s) const {
  switch (s) {
    case State::Hover:
      return hoverScale;
    case State::Pressed:
      return pressedScale;
    default:
      return 1.0f;
  }
}

void Button::SetState(State s) {
  if (!captured_) CaptureDefaults();
  if (s == state_) return;
  // Ease from wherever the look is now.
  fromTint_ = Color::Lerp(fromTint_, toTint_, blend_);
  // Needs the old targets and blend_, so it runs before they are replaced: halfway from 1.0 to
  // 1.04, a press starts its ease at 1.02.
  fromScale_ = Mathf::Lerp(fromScale_, toScale_, blend_);
  toTint_ = TintFor(s);
  toScale_ = ScaleFor(s);
  state_ = s;
  // With no duration the blend starts finished, so Update returns before it would divide by zero.
  blend_ = duration > 0.0f ? 0.0f : 1.0f;
  if (blend_ >= 1.0f) SnapToState();
}

void Button::SnapToState() {
  toTint_ = fromTint_ = TintFor(state_);
  toScale_ = fromScale_ = ScaleFor(state_);
  blend_ = 1.0f;
  // OnDisable can get here before Start; without captured defaults the target must keep its own
  // look.
  if (!captured_) return;
  if (auto* w = target().GetComponent<UIWidget>()) w->color = defaultColor_ * toTint_;
  if (scales()) target().transform().SetLocalScale(defaultScale_ * toScale_);
}

void Button::Update() {
  if (blend_ >= 1.0f) return;  // settled: leave the target to others
  blend_ = std::min(1.0f, blend_ + Time::unscaledDeltaTime() / duration);
  Color tint = Color::Lerp(fromTint_, toTint_, blend_);
  float scale = Mathf::Lerp(fromScale_, toScale_, blend_);
  if (auto* w = target().GetComponent<UIWidget>()) w->color = defaultColor_ * tint;
  if (scales()) target().transform().SetLocalScale(defaultScale_ * scale);
}

void Button::OnDisable() {
  if (held_) {
    held_ = false;
    onRelease.Invoke();
  }
  hovered_ = selected_ = false;
  state_ = isEnabled_ ? State::Normal : State::Disabled;
  SnapToState();
}

void Button::SetIsEnabled(bool e) {
  if (isEnabled_ == e) return;
  isEnabled_ = e;
  if (UIWidget* w = widget()) w->raycastTarget = e;
  if (!e && held_) {
    held_ = false;
    onRelease.Invoke();
  }
  SetState(e ? ((hovered_ || selected_) ? State::Hover : State::Normal) : State::Disabled);
}

void Button::OnHover(bool isOver) {
  hovered_ = isOver;
  // The flag above is recorded even while disabled or held, so that release or re-enabling can
  // choose between Hover and Normal.
  if (!isEnabled_ || held_) return;
  SetState(isOver || selected_ ? State::Hover : State::Normal);
}

void Button::OnSelect(bool selected) {
  selected_ = selected;
  if (!isEnabled_ || held_) return;
  SetState(selected || hovered_ ? State::Hover : State::Normal);
}

void Button::OnPress(bool isDown) {
  if (!isEnabled_) return;
  if (isDown) {
    held_ = true;
    SetState(State::Pressed);
    onPress.Invoke();
  } else {
    // Hiding or disabling a held button has already sent onRelease; this keeps the late pointer-up
    // from sending it twice.
    if (!held_) return;
    held_ = false;
    SetState(hovered_ || selected_ ? State::Hover : State::Normal);
    onRelease.Invoke();
  }
}

void Button::OnClick() {
  if (isEnabled_) onClick.Invoke();
}

}  // namespace engine
