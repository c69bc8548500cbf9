/*
 * Reminds the player to tap for each shot while the held gun does not fire continuously. Every
 * frame it tests the gun and whether input is accepted, then updates the key label for play
 * without touch controls and the label on the fire button.
 */
#include "game/fighter/FireTapHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIWidget.h"
#include "game/fighter/InputController.h"
#include "game/fighter/KeyHintCard.h"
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
  // An empty hand, or a weapon that is not a BaseGun, gives false.
  return gun && gun->shotType != BaseGun::WeaponShotType::PressAttack;
}
}  // namespace

void FireTapHint::Start() {
  if (keyLabel) keyLabelHome_ = keyLabel->transform().localPosition();
}

void FireTapHint::Update() {
  // The first test is false for a null input, so canControl is never reached without one.
  const bool now = FiresOncePerPress(input.get()) && input->canControl();
  ShowKeyLabel(now && touchControls && !touchControls->shown());
  // Runs before the early return because the card can come or go while the hint itself stays
  // unchanged.
  PlaceKeyLabel();
  if (now == active_) return;
  active_ = now;
  if (label) label->gameObject().SetActive(now);
}

void FireTapHint::ShowKeyLabel(bool show) {
  if (keyLabel && keyLabel->gameObject().activeSelf() != show) keyLabel->gameObject().SetActive(show);
}

}  // namespace game

namespace game {

void FireTapHint::PlaceKeyLabel() {
  if (!keyLabel || !keyLabel->gameObject().activeSelf()) return;
  engine::Vector2 at = keyLabelHome_;
  const engine::UIWidget* card = keyCard && keyCard->showing() ? keyCard->card.get() : nullptr;
  if (card) {
    // The hint and the card share a parent: the hint's lower edge goes a small gap above the
    // card's top.
    const float cardTop = card->transform().localPosition().y + card->size.y / 2.0f;
    // With the card's top at -397 and font size 36, the label goes to -397 + 14 + 21.6 = -361.4
    // instead of its home at -480. The maximum means the card can only raise it.
    at.y = std::max(at.y, cardTop + 14.0f + keyLabel->fontSize * 0.6f);
  }
  if (keyLabel->transform().localPosition() != at) keyLabel->transform().SetLocalPosition(at);
}

}  // namespace game
