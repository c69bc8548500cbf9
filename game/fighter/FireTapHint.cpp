#include "game/fighter/FireTapHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/TouchControlsSwitch.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/BaseGun.h"

namespace game {

namespace {
bool FiresOncePerPress(const InputController* input) {
  SpiderController* spider = input ? input->spider() : nullptr;
  WeaponManager* hand = spider ? spider->weaponManager.get() : nullptr;
  auto* gun = hand ? dynamic_cast<BaseGun*>(hand->equippedWeapon.get()) : nullptr;
  return gun && gun->shotType != BaseGun::WeaponShotType::PressAttack;
}
}  // namespace

void FireTapHint::Update() {
  const bool now = FiresOncePerPress(input.get()) && input->canControl();
  ShowKeyLabel(now && touchControls && !touchControls->shown());
  if (now == active_) return;
  active_ = now;
  if (label) label->gameObject().SetActive(now);
}

void FireTapHint::ShowKeyLabel(bool show) {
  if (keyLabel && keyLabel->gameObject().activeSelf() != show) keyLabel->gameObject().SetActive(show);
}

}  // namespace game
