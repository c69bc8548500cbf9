#pragma once
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "game/templates/WeaponLooks.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CatalogueWeapon;
class Weapon;

/// What every weapon template starts from: its object on the "Pickup" layer with a body, a box
/// collider of the look's size, a camera shake source and its picture (drawn along +x and
/// turned to run along the weapon's +y, under a flip node).
struct WeaponShell {
  engine::GameObject* root = nullptr;
  engine::GameObject* flip = nullptr;
  engine::GameObject* picture = nullptr;
};

/// The weapon's object, body, collider, shake source and picture.
WeaponShell BuildWeaponShell(engine::Scene& scene, const CatalogueWeapon& entry, const GunLook& look,
                             const engine::JsonReader& tuning);
/// Fills in what every weapon carries: catalogue entry and parameters (with its place in the
/// loaded catalogue), grip, muzzle, hold offset, attack range, equip and dissolve sounds and the
/// pick-up glow.
void FinishWeapon(Weapon& weapon, const WeaponShell& shell, const CatalogueWeapon& entry, const GunLook& look,
                  const engine::JsonReader& tuning);
/// A sound of the game library on a child object of `parent`.
engine::AudioSource* WeaponSound(engine::GameObject* parent, const std::string& clip, float volume = 1.0f,
                                 bool loop = false);
/// A child node at a weapon-local point (y along the weapon).
engine::GameObject* WeaponNode(engine::GameObject* parent, const std::string& name, engine::Vector2 local);
/// The weapon file's "gun" section (template tuning), or an empty object.
engine::Json TuningSection(const engine::Json& values);

}  // namespace game
