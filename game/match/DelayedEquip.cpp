#include "game/match/DelayedEquip.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

engine::Sequence EquipOnNextStep(engine::Ref<SpiderController> fighter, engine::Ref<Weapon> weapon) {
  co_await engine::WaitFixedStep();
  if (!weapon) co_return;
  weapon->gameObject().SetActive(true);
  if (!fighter || fighter->IsDead() || !fighter->weaponManager) co_return;
  WeaponManager& hand = *fighter->weaponManager;
  // Something taken up during the wait is dropped first: the hand holds one weapon.
  if (hand.equippedWeapon) hand.UnEquipWeapon();
  hand.EquipWeapon(weapon.get());
}

}  // namespace

Weapon* DelayedEquip::Arm(engine::Component& owner, SpiderController& fighter,
                          const std::string& weaponTemplate, bool destroyHeld) {
  WeaponManager* hand = fighter.weaponManager.get();
  if (!hand) {
    engine::Log::Warn("a fighter without a weapon hand cannot take " + weaponTemplate);
    return nullptr;
  }
  Weapon* held = hand->equippedWeapon.get();
  if (hand->GetEquippedWeapon()) hand->UnEquipWeapon();
  if (held && destroyHeld) engine::Destroy(&held->gameObject());

  engine::GameObject* o = fighter.scene().Instantiate(weaponTemplate, fighter.GetPosition(), 0.0f);
  Weapon* weapon = o ? o->GetComponent<Weapon>() : nullptr;
  if (!weapon) {
    engine::Log::Warn("the template " + weaponTemplate + " built no weapon");
    if (o) engine::Destroy(o);
    return nullptr;
  }
  // Out of play until it is in the hand: nobody else picks it up, and it never counts as a
  // free weapon lying around (ten fighters armed at once would make the oldest dissolve).
  o->SetActive(false);
  owner.StartSequence(EquipOnNextStep(engine::Ref<SpiderController>(&fighter), engine::Ref<Weapon>(weapon)));
  return weapon;
}

}  // namespace game
