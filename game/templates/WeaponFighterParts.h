#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// Template names of the hit feedback the fighter's health system makes.
inline constexpr const char* kBloodTearTemplate = "Effect/BloodTear";
inline constexpr const char* kBloodExplosionTemplate = "Effect/BloodExplosion";
inline constexpr const char* kBloodDecalTemplate = "Effect/BloodDecal";
inline constexpr const char* kDamageNumberTemplate = "Effect/DamageNumber";

/// Gives a freshly built fighter what its weapons and wounds need: the aiming helper, the
/// health bar, the ammunition bar, fades on its sprites, the hands' colliders and joints for the
/// dismemberment, and the blood and damage-number templates.
void AddFighterWeaponParts(engine::GameObject& fighterRoot);
/// Registers the blood and damage-number templates in TemplateRegistry::Global().
void RegisterHitEffectTemplates();

}  // namespace game
