/*
 * Passes control events on to one fighter's components and holds the flag that gates the buttons.
 * SetSpider caches the weapon manager and vacuum found under the fighter, and the press and
 * release methods use those cached references. Joystick values arrive through a subscription that
 * lasts from Start to OnDestroy.
 */
#include "game/fighter/InputController.h"

#include "engine/core/GameObject.h"
#include "game/fighter/JoystickMove.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"

namespace game {

namespace {
InputController* gInstance = nullptr;
}

InputController::InputController() = default;
InputController::~InputController() {
  // A later controller's Awake may have replaced the pointer, so only the current holder clears
  // it.
  if (gInstance == this) gInstance = nullptr;
}

InputController* InputController::instance() { return gInstance; }

void InputController::Awake() {
  gInstance = this;
  // A fighter set in the layout has no cached weapon manager or vacuum yet; this looks them up.
  if (_spider) SetSpider(_spider.get());
  _tweenManagerSHOW.ResetToBeginning();
}

void InputController::Start() {
  if (joystickMove)
    joystickSubscription_ =
        joystickMove->OnJoyStickMove.Subscribe([this](engine::Vector2 v) { OnJoystickMove(v); });
}

void InputController::OnDestroy() {
  joystickSubscription_.Reset();
  if (gInstance == this) gInstance = nullptr;
}

void InputController::SetSpider(SpiderController* spider) {
  _spider = spider;
  // Both references are replaced together with the fighter, and a null fighter clears them, so
  // input can't reach the previous one's weapon.
  _weaMan = spider ? spider->GetComponentInChildren<WeaponManager>(true) : nullptr;
  _vaccum = spider ? spider->GetComponentInChildren<PickUpVacuum>(true) : nullptr;
}

void InputController::EnableController(SpiderController* spider) {
  SetSpider(spider);
  _canControl = true;
  _tweenManagerSHOW.Play();
}

void InputController::DisableController() {
  _canControl = false;
  _tweenManagerHIDE.Play();
  if (_spider) _spider->OnMove(engine::Vector2::zero());
  // Sent directly to the weapon manager, because ReleaseFire does nothing once _canControl is
  // false and the trigger would stay held.
  if (_weaMan) _weaMan->OnFire(false);
}

void InputController::OnJoystickMove(engine::Vector2 value) {
  if (_spider) _spider->OnMove(value);
}

void InputController::PressJump() {
  if (_canControl && _spider) _spider->OnJump(true);
}

void InputController::ReleaseJump() {
  if (_canControl && _spider) _spider->OnJump(false);
}

void InputController::PressFire() {
  if (_canControl && _weaMan) _weaMan->OnFire(true);
}

void InputController::ReleaseFire() {
  if (_canControl && _weaMan) _weaMan->OnFire(false);
}

void InputController::PressPickUp() {
  if (!_canControl) return;
  if (_weaMan) _weaMan->OnEquip(true);
  if (_vaccum) _vaccum->OnEquip(true);
}

void InputController::ReleasePickUp() {
  if (!_canControl || !_weaMan || !_vaccum) return;
  _weaMan->OnEquip(false);
  _vaccum->OnEquip(false);
}

}  // namespace game
