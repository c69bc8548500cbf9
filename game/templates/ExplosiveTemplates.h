#pragma once
#include <string>

#include "engine/core/Json.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CatalogueWeapon;

/// Explosion templates by maker, and the visual blast they all make.
inline constexpr const char* kGrenadeExplosionTemplate = "Weapon/Explosion/Grenade";
inline constexpr const char* kMineExplosionTemplate = "Weapon/Explosion/Mine";
inline constexpr const char* kRocketExplosionTemplate = "Weapon/Explosion/Rocket";
inline constexpr const char* kBlastEffectTemplate = "Effect/Blast";

/// A grenade or a mine from its catalogue content: a round body with a lamp that blinks, its
/// beeps and its explosion.
engine::GameObject* BuildThrowable(engine::Scene& scene, const CatalogueWeapon& entry,
                                   const engine::Json& values, const std::string& file);
/// Registers the three explosions (their radii, strengths and times from the "explosions"
/// section of content/weapon_looks.json) and the blast effect.
void RegisterExplosiveTemplates();

}  // namespace game
