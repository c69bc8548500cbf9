/*
 * Answers the register live from the weapon, or with false when there is none.
 */
#include "game/weapons/SpawnedWeaponEntry.h"

#include "game/weapons/Weapon.h"

namespace game {

bool SpawnedWeaponEntry::IsEquipped() const { return weapon && weapon->equipped; }
bool SpawnedWeaponEntry::CanPickUp() const { return weapon && weapon->CanPickUp; }

}  // namespace game
