#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "game/weapons/BaseGun.h"
#include "game/weapons/WeaponIdentifier.h"

namespace game {

/// How a gun family looks and handles when its content gives no values of its own: size
/// (game units, along and across the barrel), body mass, hold offset, launch speed, the AI's
/// trigger style, the shot sound and the accent colour of its card.
struct GunLook {
  float length = 12.0f;
  float width = 3.0f;
  float mass = 1.2f;
  float holdOffset = 7.0f;
  float bulletSpeed = 320.0f;
  float attackRange = 90.0f;
  float shake = 0.3f;
  BaseGun::WeaponShotType shotType = BaseGun::WeaponShotType::PressAttack;
  std::string shotClip = "shot_rifle";
  engine::Color accent = engine::Color::cyan();
};

/// Content file (under the content root) with each gun family's look and handling.
inline constexpr const char* kWeaponLooksFile = "weapon_looks.json";

/// The look and handling of a gun family from content/weapon_looks.json (family defaults, then
/// the kind's own fields), with the card's accent colour.
GunLook GunLookFor(const std::string& kind, const WeaponIdentifier& identifier);
/// A copy of the "sounds" entry `which` of content/weapon_looks.json (the knock of a weapon
/// against things, "impact"; the roll of a thrown grenade, "roll"), or an empty object.
engine::Json WeaponSoundValues(const std::string& which);
/// Registers the weapon's picture (named by its `weaponTexture`) in the shape library: a flat
/// silhouette of its family, barrel (or blade, or fuse) along +x, in the card colour.
void RegisterWeaponPicture(const std::string& kind, const WeaponIdentifier& identifier);

}  // namespace game
