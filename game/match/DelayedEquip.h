#pragma once
#include <string>

namespace engine {
class Component;
}

namespace game {

class SpiderController;
class Weapon;

/// Hands a fighter a fresh weapon outside the arena's spawners: what it holds is dropped, the
/// new weapon is built at the fighter's position and taken into the hand on the next physics
/// step (a weapon equipped in the step it is built would be held before its body settles). It
/// stays inactive until then.
namespace DelayedEquip {

/// Drops what `fighter` holds (and destroys it when `destroyHeld`), builds `weaponTemplate` at
/// the fighter's position and equips it on the next physics step, if the fighter then still
/// lives (else the weapon is left lying there). `owner` runs the wait (it stops with `owner`).
/// Returns the new weapon, or null (with a log line) when the fighter has no weapon hand or the
/// template builds no weapon.
Weapon* Arm(engine::Component& owner, SpiderController& fighter, const std::string& weaponTemplate,
            bool destroyHeld);

}  // namespace DelayedEquip
}  // namespace game
