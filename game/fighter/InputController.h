#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/fighter/TweenSet.h"

namespace game {

class SpiderController;
class WeaponManager;
class PickUpVacuum;
class JoystickMove;

/// Routes the player's controls to the player's fighter: movement and jump to its controller,
/// fire and pick-up to its weapon hand and pick-up vacuum. The on-screen joystick and buttons,
/// the keys and the gamepad all come through these operations. One per scene (`instance()`).
class InputController : public engine::Component {
 public:
  InputController();
  ~InputController() override;

  /// The scene's input controller, or null.
  static InputController* instance();

  /// Kept for the layout; not read.
  bool isMoveByUI = true;
  engine::Ref<JoystickMove> joystickMove;
  /// Tweens that bring the control overlay in and take it away.
  TweenSet _tweenManagerSHOW;
  TweenSet _tweenManagerHIDE;

  /// Takes control of `spider` (its weapon hand and vacuum too) and shows the overlay.
  void EnableController(SpiderController* spider);
  /// Stops honouring the buttons, hides the overlay, stops the fighter's movement and releases
  /// the fire trigger (jump and pick-up are left as they are).
  void DisableController();
  /// Movement input; forwarded whenever a fighter is set.
  void OnJoystickMove(engine::Vector2 value);
  void PressJump();
  void ReleaseJump();
  void PressFire();
  void ReleaseFire();
  /// The weapon hand first (it throws a held weapon), then the vacuum (which runs only with
  /// empty hands).
  void PressPickUp();
  void ReleasePickUp();

  SpiderController* spider() const { return _spider.get(); }
  bool canControl() const { return _canControl; }
  /// Sets the fighter without enabling control (a fighter placed in the layout).
  void SetSpider(SpiderController* spider);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }

 private:
  engine::Ref<SpiderController> _spider;
  engine::Ref<WeaponManager> _weaMan;
  engine::Ref<PickUpVacuum> _vaccum;
  bool _canControl = false;
  engine::Subscription joystickSubscription_;
};

}  // namespace game
