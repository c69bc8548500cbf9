#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/weapons/ISpawnedWeapon.h"

namespace game {

class Weapon;

/// A weapon's entry in the match's spawned-weapon register: what the register reads of it
/// (held, free to be picked up). Kept beside the weapon on its object.
class SpawnedWeaponEntry : public engine::Component, public ISpawnedWeapon {
 public:
  engine::Ref<Weapon> weapon;
  bool IsEquipped() const override;
  bool CanPickUp() const override;
  bool wantsUpdates() const override { return false; }
};

}  // namespace game
