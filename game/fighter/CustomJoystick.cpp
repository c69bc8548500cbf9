/*
 * Converts the latest touch into root units and moves a knob inside its ring to match. Drags read
 * the absolute touch position rather than adding up deltas, so a missed drag leaves no lasting
 * offset. Releasing or enabling puts ring and knob back at rest.
 */
#include "game/fighter/CustomJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "game/common/Vector2Extension.h"

namespace game {

using engine::Vector2;

void CustomJoystick::Awake() {
  if (parent) baseParentPosition = parent->transform().localPosition();
  if (arrow) arrow->SetActive(false);
}

void CustomJoystick::OnEnable() { ResetKnob(); }

void CustomJoystick::ResetKnob() {
  if (parent) parent->transform().SetLocalPosition(baseParentPosition);
  if (child) child->transform().SetLocalPosition({});
}

Vector2 CustomJoystick::GetLocalMousePos() const {
  const Vector2 screen = engine::Input::screenSize();
  Vector2 touch = engine::Input::lastTouchPosition();
  if (auto* ui = scene().FindSystem<engine::UISystem>()) touch = ui->lastTouchPosition();
  // Halves in whole pixels (a width of 1081 gives 540); screen y runs down, ours up.
  const int halfW = static_cast<int>(screen.x) / 2;
  const int halfH = static_cast<int>(screen.y) / 2;
  // On a 1920 by 1080 screen a touch at (480, 810) gives (-480, -270); at UI scale 0.5 that
  // becomes (-960, -540).
  Vector2 px(touch.x - static_cast<float>(halfW), (screen.y - touch.y) - static_cast<float>(halfH));
  const engine::UIRoot* r = root ? root->GetComponent<engine::UIRoot>() : nullptr;
  const float scale = r ? r->ScaleFor(screen) : 1.0f;
  return scale > 0 ? px / scale : px;
}

void CustomJoystick::MoveKnobTo(Vector2 touch) {
  if (!parent || !child) return;
  // Brings the ring's centre into the same units as the touch. The difference is then used as the
  // knob's local position, so the ring must not be scaled or turned relative to the root.
  const Vector2 base = root ? root->transform().InverseTransformPoint(parent->transform().position())
                            : parent->transform().position();
  Vector2 knob = touch - base;
  const float m = knob.magnitude();
  const bool atEdge = m >= radius;
  // With radius 100, a touch 250 to the right puts the knob at (100, 0).
  if (atEdge) knob = knob.normalized() * radius;  // back on the ring
  child->transform().SetLocalPosition(knob);
  if (arrow) {
    arrow->SetActive(atEdge);
    arrow->transform().SetLocalRotation(Vector2::SignedAngle({1, 0}, knob.normalized()));
  }
}

void CustomJoystick::OnDrag(Vector2 /*delta*/) { MoveKnobTo(GetLocalMousePos()); }

void CustomJoystick::OnPress(bool isDown) {
  if (!isDown) ResetKnob();
}

}  // namespace game
