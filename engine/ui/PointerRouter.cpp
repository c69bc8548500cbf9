/*
 * Turns pointer events into press, drag, release, click and hover messages on game objects. A down
 * event raycasts and fixes the hit object and its drag target in a record keyed by pointer id;
 * later moves and the release go to those objects, whatever lies under the pointer by then.
 * `current_` is refreshed before messages go out, so handlers can read the pointer's position from
 * it. A down must come first: without a record a release does nothing and a move can at most
 * change the hover.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/ui/UIMessages.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void PointerRouter::Process(UISystem& ui, const std::vector<PointerEvent>& events, Vector2 screenSize) {
  for (const PointerEvent& e : events) {
    switch (e.phase) {
      case PointerPhase::Down:
        Down(ui, e, screenSize);
        break;
      case PointerPhase::Move:
        Move(ui, e, screenSize);
        break;
      case PointerPhase::Up:
        Up(ui, e, screenSize);
        break;
    }
  }
}

void PointerRouter::Clear() {
  pointers_.clear();
  hover_ = nullptr;
}

const UIPointerInfo* PointerRouter::Find(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool PointerRouter::IsPressingUI(int id) const {
  const UIPointerInfo* p = Find(id);
  return p && p->pressed;
}

// Without a primary root only the screen position changes; the reference and world positions keep
// their former values.
void PointerRouter::Locate(UISystem& ui, UIPointerInfo& p, Vector2 screenPos, Vector2 screenSize) {
  p.screenPosition = screenPos;
  UIRoot* root = ui.primaryRoot();
  if (!root) return;
  p.referencePosition = root->ScreenToReference(screenPos, screenSize);
  p.worldPosition = root->ReferenceToWorld(p.referencePosition);
}

GameObject* PointerRouter::HitObject(UISystem& ui, Vector2 screenPos, Vector2 screenSize) const {
  UIWidget* w = ui.Raycast(screenPos, screenSize);
  return w ? &w->gameObject() : nullptr;
}

void PointerRouter::Down(UISystem& ui, const PointerEvent& e, Vector2 screenSize) {
  UIPointerInfo p;
  p.id = e.id;
  p.touch = e.touch;
  p.isDown = true;
  Locate(ui, p, e.position, screenSize);
  GameObject* hit = HitObject(ui, e.position, screenSize);
  p.pressed = hit;
  p.dragTarget = FindDragTarget(hit);
  // Recorded before any message goes out, so a handler that asks Find or IsPressingUI already sees
  // this press. A press on empty space is recorded too, with null targets, which keeps its moves
  // out of the hover branch.
  pointers_[e.id] = p;
  current_ = p;
  if (!hit) return;
  GameObject* drag = p.dragTarget.get();
  SendPointerMessage(hit, [](IPointerHandler& h) { h.OnPress(true); });
  // The comparison keeps an object that is both hit and drag target from getting the press twice.
  if (drag && drag != hit) SendPointerMessage(drag, [](IPointerHandler& h) { h.OnPress(true); });
}

void PointerRouter::Move(UISystem& ui, const PointerEvent& e, Vector2 screenSize) {
  auto it = pointers_.find(e.id);
  if (it == pointers_.end()) {
    if (!e.touch) {  // the mouse without a button: hover
      UIPointerInfo p;
      p.id = e.id;
      Locate(ui, p, e.position, screenSize);
      current_ = p;
      Hover(HitObject(ui, e.position, screenSize));
    }
    return;
  }
  UIPointerInfo& p = it->second;
  Vector2 before = p.referencePosition;
  // Adds up the path travelled, not the distance from the start: with the default thresholds a
  // mouse going 6 pixels right and 6 back has moved 12, which is past 10 and cancels the click.
  p.totalScreenDistance += Vector2::Distance(p.screenPosition, e.position);
  Locate(ui, p, e.position, screenSize);
  p.delta = p.referencePosition - before;
  p.totalDelta += p.delta;
  const float click = p.touch ? touchClickThreshold : mouseClickThreshold;
  const float drag = p.touch ? touchDragThreshold : mouseDragThreshold;
  if (p.totalScreenDistance > click) p.clickCancelled = true;
  current_ = p;
  GameObject* target = p.dragTarget.get();
  if (!target) return;
  if (!p.dragStarted) {
    if (p.totalScreenDistance <= drag) return;
    p.dragStarted = true;
    // Copied again because `dragStarted` changed after the copy above.
    current_ = p;
    SendPointerMessage(target, [](IPointerHandler& h) { h.OnDragStart(); });
    // The first drag message carries the whole movement so far, so content follows the finger.
    Vector2 total = p.totalDelta;
    SendPointerMessage(target, [total](IPointerHandler& h) { h.OnDrag(total); });
    return;
  }
  Vector2 d = p.delta;
  SendPointerMessage(target, [d](IPointerHandler& h) { h.OnDrag(d); });
}

void PointerRouter::Up(UISystem& ui, const PointerEvent& e, Vector2 screenSize) {
  auto it = pointers_.find(e.id);
  if (it == pointers_.end()) return;
  UIPointerInfo p = it->second;
  // Removed before the messages, so Find returns null for this pointer inside release handlers;
  // the rest works on the copy.
  pointers_.erase(it);
  Locate(ui, p, e.position, screenSize);
  p.isDown = false;
  current_ = p;
  GameObject* pressed = p.pressed.get();
  GameObject* drag = p.dragTarget.get();
  if (drag && p.dragStarted) SendPointerMessage(drag, [](IPointerHandler& h) { h.OnDragEnd(); });
  if (pressed) SendPointerMessage(pressed, [](IPointerHandler& h) { h.OnPress(false); });
  if (drag && drag != pressed) SendPointerMessage(drag, [](IPointerHandler& h) { h.OnPress(false); });
  pressed = p.pressed.get();  // a release handler may have destroyed it
  if (pressed && !p.clickCancelled && HitObject(ui, e.position, screenSize) == pressed)
    SendPointerMessage(pressed, [](IPointerHandler& h) { h.OnClick(); });
  // Moves of a held mouse do not update the hover, so it catches up here with whatever the release
  // left underneath.
  if (!e.touch) Hover(HitObject(ui, e.position, screenSize));
}

void PointerRouter::Hover(GameObject* now) {
  GameObject* before = hover_.get();
  if (before == now) return;
  // Stored before sending, so hovered() already gives the new object inside both handlers.
  hover_ = now;
  if (before) SendPointerMessage(before, [](IPointerHandler& h) { h.OnHover(false); });
  if (now) SendPointerMessage(now, [](IPointerHandler& h) { h.OnHover(true); });
}

}  // namespace engine
