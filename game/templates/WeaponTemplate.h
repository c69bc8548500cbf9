#pragma once
#include <string>

#include "engine/core/Json.h"
#include "game/weapons/WeaponTemplateName.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

/// Template names: "Weapon/<weaponId>" for each gun of the catalogue content, and the shared
/// pieces the guns make.
inline constexpr const char* kBulletTemplate = "Weapon/Projectile/Bullet";
inline constexpr const char* kRocketTemplate = "Weapon/Projectile/Rocket";
inline constexpr const char* kMuzzleFlashTemplate = "Weapon/MuzzleFlash";
inline constexpr const char* kBulletImpactTemplate = "Weapon/Impact";

/// True for the gun families (the weapons that fire through BaseGun).
bool IsGunKind(const std::string& kind);
/// True for every catalogue kind this template builds: guns, blades, grenades, mines, the laser
/// cannon and the charge gun.
bool IsWeaponKind(const std::string& kind);
/// Builds a weapon from its catalogue content (the weapon's JSON file as values).
engine::GameObject* BuildWeapon(engine::Scene& scene, const engine::Json& values);
/// Registers every weapon of content/weapons, the shared projectile, flash, impact, explosion
/// and blast templates in TemplateRegistry::Global(), and the weapons' pictures in the shape
/// library.
void RegisterWeaponTemplates();

}  // namespace game
