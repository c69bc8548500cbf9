#pragma once

#include "engine/core/Json.h"
#include "game/templates/WeaponLooks.h"
#include "game/templates/WeaponShell.h"

namespace game {

class LaserCannon;
class XGun;

/// The charge gun's shot: a bright line of the shot's length that thins out.
inline constexpr const char* kXGunShotTemplate = "Weapon/XGunShot";
/// Sparks where the charge gun's shot passes through something.
inline constexpr const char* kXGunImpactTemplate = "Weapon/XGunImpact";

/// The laser cannon's beam line, its muzzle glow and impact sparks, lens light and sounds.
void AddLaserCannonParts(LaserCannon& cannon, const WeaponShell& shell, const GunLook& look,
                         const engine::JsonReader& tuning);
/// The charge gun's glowing coils, its swelling aim line (which no wall stops), shot and sounds.
void AddXGunParts(XGun& gun, const WeaponShell& shell, const GunLook& look, const engine::JsonReader& tuning);
/// Registers the charge gun's shot and impact templates.
void RegisterBeamTemplates();

}  // namespace game
