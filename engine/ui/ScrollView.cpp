/*
 * Scrolls a panel's content by moving the panel's transform and shifting its clip offset the
 * opposite way. Drags move the content at once and are summed per frame; Update turns the sums
 * into a smoothed velocity while pressed and plays it out as a glide after release.
 * ConstrainOffset measures how far the content is out of place, and RestrictWithinBounds corrects
 * that with a jump or by handing over to a SpringPanel on the same object, which then raises
 * `onStoppedMoving` itself.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIPanel* ScrollView::panel() const { return GetComponent<UIPanel>(); }

Vector2 ScrollView::Restrict(Vector2 v) const {
  if (movement == Movement::Horizontal) return {v.x, 0.0f};
  if (movement == Movement::Vertical) return {0.0f, v.y};
  return v;
}

// Corners go through world space into the panel's local space, so nested, scaled or turned widgets
// are measured correctly. Widgets on the panel object itself are left out.
Bounds2D ScrollView::contentBounds() const {
  Bounds2D b = UIBounds::Empty();
  for (UIWidget* w : GetComponentsInChildren<UIWidget>())
    if (&w->gameObject() != &gameObject())
      for (Vector2 c : w->worldCorners()) b.Encapsulate(transform().InverseTransformPoint(c));
  return b;
}

// Example for x: with a view from 0 to 100 and content from -150 to 50, the content is wider than
// the view and its right edge falls short, so the offset is 100 - 50 = +50. An axis the movement
// mode excludes comes back as zero.
Vector2 ScrollView::ConstrainOffset() const {
  UIPanel* p = panel();
  Bounds2D content = contentBounds();
  if (!p || p->clipping == UIClipping::None || UIBounds::IsEmpty(content)) return {};
  Bounds2D view = p->localClipRect();
  Vector2 off;
  // x: a narrow content rests on the left; a wide one may not leave a gap at either side.
  if (content.size().x <= view.size().x)
    off.x = view.min.x - content.min.x;
  else if (content.min.x > view.min.x)
    off.x = view.min.x - content.min.x;
  else if (content.max.x < view.max.x)
    off.x = view.max.x - content.max.x;
  // y: a short content rests at the top.
  if (content.size().y <= view.size().y)
    off.y = view.max.y - content.max.y;
  else if (content.max.y < view.max.y)
    off.y = view.max.y - content.max.y;
  else if (content.min.y > view.min.y)
    off.y = view.min.y - content.min.y;
  return Restrict(off);
}

void ScrollView::MoveRelative(Vector2 delta) {
  if (UIPanel* p = panel()) p->clipOffset -= delta;
  transform().SetLocalPosition(transform().localPosition() + delta);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  Vector2 off = ConstrainOffset();
  // Compares squared lengths: 0.01 means offsets under 0.1 units count as in place.
  if (off.sqrMagnitude() < 0.01f) return false;
  if (instant) {
    MoveRelative(off);
    return true;
  }
  SpringPanel::Begin(&gameObject(), transform().localPosition() + off, springStrength);
  return true;
}

Vector2 ScrollView::ReferenceToParent(Vector2 d) const {
  UIRoot* root = GetComponentInParent<UIRoot>(true);
  Vector2 world = root ? root->transform().TransformVector(d) : d;
  Transform* parent = transform().parent();
  if (!parent) return world;
  // Subtracting the transformed origin cancels the parent's position, leaving just its rotation
  // and scale, as a movement needs.
  return parent->InverseTransformPoint(world) - parent->InverseTransformPoint({0, 0});
}

void ScrollView::OnPress(bool isDown) {
  pressed_ = isDown;
  if (isDown) {
    gliding_ = false;
    velocity_ = {};
    frameDrag_ = {};
    if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);  // catch the content
    return;
  }
  // The speed comes from the last Update, so a finger held still before letting go has let it fade
  // and starts no glide.
  if (dragEffect != DragEffect::None && velocity_.magnitude() > stopSpeed) {
    gliding_ = true;
    return;
  }
  velocity_ = {};
  bool springing =
      restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && RestrictWithinBounds(false);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
  // A spring raises this event on arrival, so raising it here as well would report a stop before
  // the content rests.
  if (!springing) onStoppedMoving.Invoke();
}

void ScrollView::OnDragStart() {
  dragging_ = true;
  onDragStarted.Invoke();
}

void ScrollView::OnDrag(Vector2 delta) {
  Vector2 d = Restrict(ReferenceToParent(delta));
  if (restrictWithinPanel) {
    Vector2 out = ConstrainOffset();
    // Past the edge the content follows the finger at half speed (springy resistance);
    // without the spring it cannot leave at all.
    // Only movement further out resists; moving back in goes at full speed.
    if (dragEffect == DragEffect::MomentumAndSpring) {
      // `out` points back to the window, so opposite signs mean the drag leads further out: with
      // out.x = 20, a drag of -10 becomes -5 while +10 stays whole.
      if (std::fabs(out.x) > 0.5f && out.x * d.x < 0.0f) d.x *= 0.5f;
      if (std::fabs(out.y) > 0.5f && out.y * d.y < 0.0f) d.y *= 0.5f;
    }
  }
  MoveRelative(d);
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
  // Several drag messages may arrive in one frame; Update divides their sum by the frame time.
  frameDrag_ += d;
}

void ScrollView::OnDragEnd() {
  dragging_ = false;
  onDragFinished.Invoke();
}

void ScrollView::Update() {
  const float dt = Time::unscaledDeltaTime();
  // A zero frame time would divide by zero in the speed below.
  if (dt <= 0.0f) return;
  // From rest, 10 units dragged in a 0.02 s frame is 500 per second, and the half-way blend stores
  // 250. Frames without a drag halve the speed.
  if (pressed_) {
    // Smoothed drag speed: what the content keeps when the finger lets go.
    velocity_ = Vector2::Lerp(velocity_, frameDrag_ / dt, 0.5f);
    frameDrag_ = {};
    return;
  }
  if (!gliding_) return;
  // Exponential decay makes the slowdown independent of frame rate: at strength 6, 0.1 s leaves
  // about 55% of the speed.
  velocity_ *= std::exp(-dampenStrength * dt);
  MoveRelative(velocity_ * dt);
  // Leaving the window ends the glide early, whatever speed is left, and the correction below
  // takes over.
  const bool outside = restrictWithinPanel && ConstrainOffset().sqrMagnitude() > 0.01f;
  if (velocity_.magnitude() > stopSpeed && !outside) return;
  gliding_ = false;
  velocity_ = {};
  if (outside) {
    if (dragEffect == DragEffect::MomentumAndSpring)
      RestrictWithinBounds(false);
    else {
      RestrictWithinBounds(true);
      onStoppedMoving.Invoke();
    }
    return;
  }
  onStoppedMoving.Invoke();
}

}  // namespace engine
