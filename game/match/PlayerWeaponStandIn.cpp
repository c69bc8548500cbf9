/*
 * Builds a weapon object in a fighter's hand and keeps two other parties in step with it: the
 * register of spawned weapons and the fighter's weapon manager. Equip joins both, Unequip leaves
 * the hand but keeps the object alive and registered, and OnDestroy leaves the register.
 */
#include "game/match/PlayerWeaponStandIn.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/screens/ScreenKit.h"
#include "game/weapons/CatalogueWeapon.h"

namespace game {

engine::GameObject* PlayerWeaponStandIn::Equip(SpiderController& fighter, const CatalogueWeapon& weapon,
                                               std::vector<WeaponParameterData> parameterDatas) {
  // A fighter without a weapon manager carries the weapon on its own object.
  engine::GameObject* hand =
      fighter.weaponManager ? &fighter.weaponManager->gameObject() : &fighter.gameObject();
  engine::GameObject* go = fighter.scene().CreateGameObject("Weapon " + weapon.identifier.weaponName, hand);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Of(ScreenKit::WeaponShape(weapon));
  sprite->size = {14.0f, 7.0f};
  auto* w = go->AddComponent<PlayerWeaponStandIn>();
  w->weaponId = weapon.identifier.weaponId;
  w->parameters = std::move(parameterDatas);
  // Set before the weapon is registered, so the register never receives it while CanPickUp would
  // still return true.
  w->equipped = true;
  if (WeaponSpawnedManager* register_ = WeaponSpawnedManager::gInstance()) register_->AddToList(w);
  if (fighter.weaponManager) fighter.weaponManager->SetEquippedWeapon(w);
  return go;
}

void PlayerWeaponStandIn::Unequip(SpiderController* fighter, engine::GameObject* weapon) {
  // Without a fighter, weapon manager or weapon nothing changes, the equipped flag included.
  if (!fighter || !fighter->weaponManager || !weapon) return;
  auto* w = weapon->GetComponent<PlayerWeaponStandIn>();
  // The hand is emptied just when it still holds this weapon; one taken up since stays in place.
  if (w && fighter->weaponManager->GetEquippedWeapon() == w) fighter->weaponManager->UnEquipWeapon();
  if (w) w->equipped = false;
}

void PlayerWeaponStandIn::OnDestroy() {
  if (WeaponSpawnedManager* register_ = WeaponSpawnedManager::gInstance()) register_->RemoveFromList(this);
}

}  // namespace game
