#pragma once
#include "engine/core/Event.h"
#include "game/fighter/CustomJoystick.h"

namespace engine {
class UISprite;
}

namespace game {

/// The floating movement joystick: a touch anywhere on its area brings the base there; while
/// held it sends the knob's direction (unit length, or zero at the exact centre) every frame,
/// and one zero vector when the touch ends.
class JoystickMove : public CustomJoystick {
 public:
  /// A touch is holding the joystick.
  bool isJoystickMove = false;
  /// The base's sprite (alpha 1 while held, 0.2 at rest).
  engine::Ref<engine::UISprite> sprParent;
  /// Movement output.
  engine::Event<engine::Vector2> OnJoyStickMove;

  /// The output for the knob where it is now.
  engine::Vector2 Direction() const;
  /// Touch down at root-local `touch` (true) or touch up (false).
  void PressAt(bool isDown, engine::Vector2 touch);

  void OnPress(bool isDown) override;
  void Start() override;
  void Update() override;
  bool wantsUpdates() const override { return true; }

 private:
  void SetBaseAlpha(float a);
};

}  // namespace game
