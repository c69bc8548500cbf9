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

/// True for the catalogue kinds this template builds (the gun families).
bool IsGunKind(const std::string& kind);
/// Builds a gun from its catalogue content (the weapon's JSON file as values).
engine::GameObject* BuildWeapon(engine::Scene& scene, const engine::Json& values);
/// Registers every gun of content/weapons and the shared projectile, flash and impact templates
/// in TemplateRegistry::Global(), and the guns' pictures in the shape library.
void RegisterWeaponTemplates();

}  // namespace game
