/*
 * Moves a single focus among buttons and turns the submit key into the same press, release and
 * click messages a pointer sends. Each Update reads the direction, drops a focus that is no longer
 * a candidate, moves or picks the focus, and then handles submit going down and up. The button
 * being pressed is tracked apart from the focused one, because focus can move away while submit is
 * held.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// Centre in the root's reference units, the space in which distances and directions are compared;
// zero when the button has no widget or root.
Vector2 Center(Button* b) {
  UIWidget* w = b->widget();
  UIRoot* r = w ? w->root() : nullptr;
  return (w && r) ? r->WorldToReference(w->worldCenter()) : Vector2{};
}

bool SubmitDown() {
  return Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::KeypadEnter) ||
         Input::GetButtonDown(GamepadButton::A);
}
bool SubmitUp() {
  return Input::GetKeyUp(Key::Enter) || Input::GetKeyUp(Key::KeypadEnter) ||
         Input::GetButtonUp(GamepadButton::A);
}

}  // namespace

std::vector<Button*> FocusNavigator::Candidates(UISystem& ui, Vector2) {
  std::vector<std::pair<Button*, int>> found;  // with panel depth
  for (UIRoot* root : ui.roots())
    for (const UIDrawItem& item : UIDrawOrder::Collect(*root)) {
      Button* b = item.widget->GetComponent<Button>();
      if (!b || !b->enabled() || !b->isEnabled() || !b->navigable || !item.widget->raycastTarget) continue;
      // Draw items are per widget, so an object with several widgets would otherwise list its
      // button more than once.
      if (b->widget() != item.widget) continue;
      // A button partly scrolled out of its clip rectangle stays reachable as long as its centre
      // is inside.
      if (item.clipped && !item.clip.Contains(root->WorldToReference(item.widget->worldCenter()))) continue;
      found.emplace_back(b, item.panel ? item.panel->depth : 0);
    }
  // Starts below normal depths, so panels with negative depth can still be the top one. Items
  // without a panel count as depth 0.
  int top = -2147483647;
  for (auto& [b, d] : found) top = std::max(top, d);
  std::vector<Button*> out;
  for (auto& [b, d] : found)
    if (d == top) out.push_back(b);
  return out;
}

// Scores distance along `dir` plus twice the sideways offset; the lowest wins. Going right, a
// button at (150, 0) scores 150 and beats one at (100, 40), which scores 180. `dir` should have
// unit length, as ReadDirection gives it.
Button* FocusNavigator::Neighbour(const std::vector<Button*>& candidates, Vector2 from, Vector2 dir) {
  Button* best = nullptr;
  float bestScore = 1e30f;
  for (Button* b : candidates) {
    Vector2 v = Center(b) - from;
    float along = Vector2::Dot(v, dir);
    // A zero `dir` makes this 0 for every button, so submit alone never moves an existing focus.
    if (along <= 1.0f) continue;  // behind or level with the current one
    // Prefer what lies straight ahead over what is nearer but off to the side.
    float score = along + 2.0f * std::fabs(Vector2::Cross(dir, v));
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

void FocusNavigator::Select(Button* b) {
  Button* before = focused_.get();
  if (before == b) return;
  // Stored before the messages go out, so a handler that asks for the focus sees the new button.
  focused_ = b;
  if (before) SendPointerMessage(&before->gameObject(), [](IPointerHandler& h) { h.OnSelect(false); });
  if (b) SendPointerMessage(&b->gameObject(), [](IPointerHandler& h) { h.OnSelect(true); });
}

Vector2 FocusNavigator::ReadDirection() {
  Vector2 d;
  if (Input::GetKey(Key::Left) || Input::GetButton(GamepadButton::DpadLeft))
    d = Vector2::left();
  else if (Input::GetKey(Key::Right) || Input::GetButton(GamepadButton::DpadRight))
    d = Vector2::right();
  else if (Input::GetKey(Key::Up) || Input::GetButton(GamepadButton::DpadUp))
    d = Vector2::up();
  else if (Input::GetKey(Key::Down) || Input::GetButton(GamepadButton::DpadDown))
    d = Vector2::down();
  else {
    Vector2 s = Input::GetStick(GamepadStick::Left);
    // Past the dead zone the stick snaps to its larger axis: (0.5, 0.6) becomes straight up. A tie
    // goes to the vertical.
    if (s.magnitude() > 0.5f)
      d = std::fabs(s.x) > std::fabs(s.y) ? Vector2{Mathf::Sign(s.x), 0.0f} : Vector2{0.0f, Mathf::Sign(s.y)};
  }
  const float now = Time::unscaledTime();
  if (d == Vector2{}) {
    // Forgetting the direction on letting go makes the next push in the same direction count as
    // fresh.
    heldDir_ = {};
    return {};
  }
  if (d != heldDir_) {  // a fresh push moves at once
    heldDir_ = d;
    // With the default timings, a push held from second 10 moves at 10, then at about 10.4, 10.55
    // and so on.
    nextRepeat_ = now + repeatDelay;
    return d;
  }
  if (now >= nextRepeat_) {
    nextRepeat_ = now + repeatInterval;
    return d;
  }
  return {};
}

void FocusNavigator::Update(UISystem& ui, Vector2 screenSize) {
  if (!enabled) {
    Select(nullptr);
    return;
  }
  for (const PointerEvent& e : Input::pointerEvents())
    if (e.phase == PointerPhase::Down) Select(nullptr);
  Vector2 dir = ReadDirection();
  const bool submit = SubmitDown();
  // pressing_ belongs in this test: after a pointer press has dropped the focus, the button still
  // has to get its release.
  if (!focused_ && !pressing_ && dir == Vector2{} && !submit) return;  // nothing to do: skip the tree walk
  std::vector<Button*> candidates = Candidates(ui, screenSize);
  // Happens when the focused button is hidden or disabled, or when a higher panel with buttons
  // opens. A direction read in this frame then picks afresh below.
  if (focused_ && std::find(candidates.begin(), candidates.end(), focused_.get()) == candidates.end())
    Select(nullptr);

  // With nothing focused, a direction or Enter first picks the button nearest the centre.
  bool pickedNow = false;
  if ((dir != Vector2{} || submit) && !candidates.empty()) {
    if (!focused_) {
      Button* nearest = nullptr;
      pickedNow = true;
      float best = 1e30f;
      for (Button* b : candidates)
        if (float d = Center(b).sqrMagnitude(); d < best) best = d, nearest = b;
      Select(nearest);
    } else if (Button* next = Neighbour(candidates, Center(focused_.get()), dir)) {
      Select(next);
    }
  }

  // A submit that has just picked the focus does not press as well, so the player sees the choice
  // before activating it.
  if (submit && focused_ && !pickedNow) {
    pressing_ = focused_;
    SendPointerMessage(&pressing_->gameObject(), [](IPointerHandler& h) { h.OnPress(true); });
  }
  if (SubmitUp() && pressing_) {
    Button* b = pressing_.get();
    pressing_ = nullptr;
    SendPointerMessage(&b->gameObject(), [](IPointerHandler& h) { h.OnPress(false); });
    // The release handler may have destroyed the button, hence the alive check. A click also needs
    // the focus to be still here: moving away while holding submit cancels it.
    if (b->alive() && b == focused_.get())
      SendPointerMessage(&b->gameObject(), [](IPointerHandler& h) { h.OnClick(); });
  }
}

}  // namespace engine
