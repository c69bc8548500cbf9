/*
 * Maps a pointer position on a track widget to a value and shows that value on the foreground and
 * thumb. Press and drag both read the UI system's current pointer in world space; ValueAt turns it
 * into a fraction of the track, and SetValue snaps, stores, redraws and notifies. Since a drag
 * uses the absolute position and ignores its delta, snapping to steps loses no movement.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* Slider::track() const { return GetComponent<UIWidget>(); }

void Slider::Awake() {
  if (UIWidget* w = track()) w->raycastTarget = true;
}

void Slider::Start() { ForceUpdate(); }

void Slider::SetValue(float v) {
  v = Mathf::Clamp01(v);
  // With 5 steps there are 4 intervals: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  // Compared after snapping, so dragging within one step raises no event.
  if (v == value_) return;
  value_ = v;
  ForceUpdate();
  onChange.Invoke(value_);
}

float Slider::ValueAt(Vector2 world) const {
  UIWidget* w = track();
  if (!w) return value_;
  Vector2 local = w->transform().InverseTransformPoint(world);
  Bounds2D r = w->localRect();
  // A track without width would divide by zero; it reads as 0 before any reversal.
  float tx = r.size().x > 0 ? (local.x - r.min.x) / r.size().x : 0.0f;
  float ty = r.size().y > 0 ? (local.y - r.min.y) / r.size().y : 0.0f;
  switch (direction) {
    case Direction::RightToLeft:
      return Mathf::Clamp01(1.0f - tx);
    case Direction::BottomToTop:
      return Mathf::Clamp01(ty);
    case Direction::TopToBottom:
      return Mathf::Clamp01(1.0f - ty);
    default:
      return Mathf::Clamp01(tx);
  }
}

void Slider::ForceUpdate() {
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  if (UIWidget* fg = foreground.get()) {
    if (auto* s = dynamic_cast<UISprite*>(fg); s && s->type == UISpriteType::Filled) {
      s->fillAmount = value_;
      s->fillDirection = horizontal ? UIFillDirection::Horizontal : UIFillDirection::Vertical;
      s->invert = reversed;
    } else {
      // The full size is taken once, at the first update. Scaling the current size instead would
      // compound: 0.5 applied twice would leave a quarter.
      if (!sized_) {
        fullForegroundSize_ = fg->size;
        sized_ = true;
      }
      if (horizontal)
        fg->size.x = fullForegroundSize_.x * value_;
      else
        fg->size.y = fullForegroundSize_.y * value_;
    }
  }
  UIWidget* w = track();
  if (GameObject* t = thumb.get(); t && w) {
    Bounds2D r = w->localRect();
    // Reversed directions measure from the far end, mirroring ValueAt, so the thumb lands where a
    // press gives the same value.
    float f = reversed ? 1.0f - value_ : value_;
    Vector2 local = horizontal ? Vector2{r.min.x + r.size().x * f, r.center().y}
                               : Vector2{r.center().x, r.min.y + r.size().y * f};
    t->transform().SetPosition(w->transform().TransformPoint(local));
  }
}

void Slider::SetFromPointer() {
  SetValue(ValueAt(scene().System<UISystem>().currentPointer().worldPosition));
}

void Slider::OnPress(bool isDown) {
  if (isDown) SetFromPointer();
}

void Slider::OnDrag(Vector2) { SetFromPointer(); }

}  // namespace engine
