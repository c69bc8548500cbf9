#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/common/IDamageable.h"
#include "game/fighter/SpiderController.h"

namespace game::WeaponTargets {

/// The hit receiver on the collider's object or above it (a limb, a main body, a weapon).
inline IDamageable* DamageableAbove(engine::GameObject& o) {
  return o.GetComponentInParent<IDamageable>(true);
}

/// The hit receiver on the object itself, not above it. (Asked on every hit: the cast goes
/// through the per-class table, not a dynamic_cast of each component.)
inline IDamageable* DamageableOn(engine::GameObject& o) {
  for (auto& c : o.components())
    if (auto* d = engine::ComponentCast::To<IDamageable>(c.get())) return d;
  return nullptr;
}

/// The fighter the object belongs to, or null.
inline SpiderController* FighterOf(engine::GameObject& o) {
  return o.GetComponentInParent<SpiderController>(true);
}

/// True when the collider is part of `fighter` (any limb, the main body or what hangs under it).
inline bool IsPartOf(engine::Collider2D& c, const SpiderController* fighter) {
  return fighter && FighterOf(c.gameObject()) == fighter;
}

}  // namespace game::WeaponTargets
