#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/fighter/IFighterWeapon.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/weapons/WeaponParameterData.h"

namespace game {

class CatalogueWeapon;
class SpiderController;

/// Stand-in for the player's own weapon until weapons are scene objects: the catalogue weapon's
/// picture in the fighter's weapon hand, holding its id and upgrade levels. Its trigger does
/// nothing.
class PlayerWeaponStandIn : public engine::Component, public IFighterWeapon, public ISpawnedWeapon {
 public:
  int weaponId = -1;
  std::vector<WeaponParameterData> parameters;
  bool equipped = false;

  /// Makes the weapon at the fighter's weapon hand, registers it and puts it in that hand.
  /// Returns its object.
  static engine::GameObject* Equip(SpiderController& fighter, const CatalogueWeapon& weapon,
                                   std::vector<WeaponParameterData> parameterDatas);
  /// Takes the weapon out of the fighter's hand (the fighter may be gone).
  static void Unequip(SpiderController* fighter, engine::GameObject* weapon);

  float GetAttackRange() override { return 200.0f; }
  int WeaponId() override { return weaponId; }
  void RestoreAmmo() override {}
  void Use(bool) override {}
  bool IsEquipped() const override { return equipped; }
  bool CanPickUp() const override { return !equipped; }

  void OnDestroy() override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
