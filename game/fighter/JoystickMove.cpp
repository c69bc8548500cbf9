/*
 * Turns a touch into a stream of directions: PressAt places the base and raises the held flag, and
 * Update sends Direction while it is up.
 */
#include "game/fighter/JoystickMove.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace game {

using engine::Vector2;

void JoystickMove::Start() {
  if (!sprParent && parent) sprParent = parent->GetComponent<engine::UISprite>();
  SetBaseAlpha(0.2f);
}

Vector2 JoystickMove::Direction() const {
  if (!child) return {};
  return child->transform().localPosition().normalized();  // zero at the exact centre
}

void JoystickMove::Update() {
  if (isJoystickMove && OnJoyStickMove.count() > 0) OnJoyStickMove.Invoke(Direction());
}

void JoystickMove::OnPress(bool isDown) { PressAt(isDown, GetLocalMousePos()); }

void JoystickMove::PressAt(bool isDown, Vector2 touch) {
  if (isDown) {
    // The touch is local to root, so it is converted to world space; without a root it is used as
    // the world position.
    if (parent) parent->transform().SetPosition(root ? root->transform().TransformPoint(touch) : touch);
    if (child) child->transform().SetLocalPosition({});
    isJoystickMove = true;
    SetBaseAlpha(1.0f);
    return;
  }
  ResetKnob();
  // Update goes quiet once the flag drops, so without this zero listeners would be left with the
  // last direction sent.
  OnJoyStickMove.Invoke(Vector2::zero());
  isJoystickMove = false;
  SetBaseAlpha(0.2f);
  if (arrow) arrow->SetActive(false);
}

void JoystickMove::SetBaseAlpha(float a) {
  if (sprParent) sprParent->SetAlpha(a);
}

}  // namespace game
