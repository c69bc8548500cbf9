#include "game/fighter/TouchControlsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIWidget.h"

namespace game {

using engine::Input;
using engine::InputDevice;

void TouchControlsSwitch::Start() {
  for (auto& g : groups)
    if (g)
      for (engine::UIWidget* w : g->GetComponentsInChildren<engine::UIWidget>(true))
        looks_.push_back({w, w->alpha(), w->raycastTarget});
  Show(Input::lastDevice() == InputDevice::Touch || shownAtStart);
}

void TouchControlsSwitch::Update() {
  // Runs before the UI routes this frame's pointers, so the very touch that brings the controls
  // up already reaches them.
  switch (Input::lastDevice()) {
    case InputDevice::Touch:
      Show(true);
      break;
    case InputDevice::Keyboard:
    case InputDevice::Mouse:
    case InputDevice::Gamepad:
      Show(false);
      break;
    case InputDevice::None:
      break;
  }
}

void TouchControlsSwitch::Show(bool show) {
  if (show == shown_) return;
  shown_ = show;
  for (Look& l : looks_) {
    if (!l.widget) continue;
    l.widget->SetAlpha(show ? l.alpha : 0.0f);
    l.widget->raycastTarget = show && l.raycastTarget;
  }
}

}  // namespace game
