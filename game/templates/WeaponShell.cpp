/*
 * Builds what weapon templates have in common, in two steps around the caller's own work.
 * BuildWeaponShell makes the object with its body, collider and picture; the caller adds its
 * weapon component to shell.root; FinishWeapon then fills in that component and hangs muzzle,
 * grip, sounds and pick-up effects on the same root. Both steps should get the same look and
 * tuning: a tuning value from the weapon's file wins, and the look fills the gaps.
 */
#include "game/templates/WeaponShell.h"

#include <algorithm>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenPosition.h"
#include "game/arena/SpriteMasker.h"
#include "game/data/GameData.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/templates/HelperSounds.h"
#include "game/weapons/CatalogueWeapon.h"
#include "game/weapons/PickupEffects.h"
#include "game/weapons/Weapon.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

// Each sound has a child of its own, so a weapon can carry several sources and they go when it is
// destroyed.
engine::AudioSource* WeaponSound(GameObject* parent, const std::string& clip, float volume, bool loop) {
  GameObject* o = parent->scene().CreateGameObject("Sound_" + clip, parent);
  auto* s = o->AddComponent<engine::AudioSource>();
  s->SetClip(engine::AudioLibrary::Game().Find(clip));
  s->SetVolume(volume);
  s->SetLoop(loop);
  return s;
}

GameObject* WeaponNode(GameObject* parent, const std::string& name, Vector2 local) {
  GameObject* o = parent->scene().CreateGameObject(name, parent);
  o->transform().SetLocalPosition(local);
  return o;
}

// A missing "gun" and one that is not an object are treated alike, so the result can go straight
// into a JsonReader. It is a copy, which the caller should keep for as long as it reads from it.
engine::Json TuningSection(const engine::Json& values) {
  return values.contains("gun") && values["gun"].is_object() ? values["gun"] : engine::Json::object();
}

namespace {

// A bright band that now and then sweeps along the weapon, kept within a capsule of the weapon's
// size by a mask (the capsule itself is not drawn: its renderer only lends the mask its shape).
void AddSheen(GameObject* picture, const GunLook& look) {
  GameObject* maskNode = picture->scene().CreateGameObject("SheenMask", picture);
  auto* outline = maskNode->AddComponent<engine::SpriteRenderer>();
  outline->sprite = engine::Sprite::Of("capsule");
  outline->size = {look.length * 0.92f, look.width * 1.1f};
  outline->SetEnabled(false);
  maskNode->AddComponent<SpriteMasker>();
  GameObject* band = picture->scene().CreateGameObject("Sheen", maskNode);
  band->transform().SetLocalRotation(-25.0f);
  auto* sheen = band->AddComponent<engine::SpriteRenderer>();
  sheen->sprite = engine::Sprite::Of("square");
  sheen->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
  // At least 0.6 wide, to stay visible on short weapons: 7% of length 12 is 0.84, but of length 6
  // only 0.42, which is raised to 0.6. Three weapon widths of height let the tilted band reach
  // across the whole mask.
  sheen->size = {std::max(0.6f, look.length * 0.07f), look.width * 3.0f};
  sheen->outlineWidth = 0.0f;
  // One above the picture's 20, so the shine lies over it.
  sheen->sortingOrder = 21;
  sheen->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  // Off the weapon for two thirds of each pass, so it glints rather than flickers.
  auto* sweep = band->AddComponent<engine::TweenPosition>();
  // For a weapon of length 12 the band travels from -18 to 18, and just the middle 12 of those 36
  // units are on the weapon: about 0.8 s of the 2.4 s.
  sweep->from = {-look.length * 1.5f, 0.0f};
  sweep->to = {look.length * 1.5f, 0.0f};
  sweep->duration = 2.4f;
  sweep->style = engine::UITweenStyle::Loop;
  sweep->ignoreTimeScale = false;
}

}  // namespace

WeaponShell BuildWeaponShell(engine::Scene& scene, const CatalogueWeapon& entry, const GunLook& look,
                             const engine::JsonReader& tuning) {
  WeaponShell shell;
  GameObject* o =
      scene.CreateGameObject(entry.identifier.weaponName.empty() ? "Weapon" : entry.identifier.weaponName);
  o->SetLayer(engine::LayerMask::NameToLayer("Pickup"));
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->SetMass(tuning.FloatIn("mass", look.mass, 0.01f, 1000.0f));
  body->SetAngularDrag(0.5f);
  body->SetDrag(0.2f);
  auto* collider = o->AddComponent<engine::BoxCollider2D>();
  // Width comes first because the weapon's long side is its +y. The picture below is sized length
  // first, as it is turned by 90 degrees.
  collider->SetSize({look.width, look.length});
  o->AddComponent<engine::ImpulseSource>()->amplitudeGain = look.shake;
  shell.root = o;
  // Stands between root and picture so that flipping or kicking it moves the picture alone.
  // Collider, muzzle and grip hang on the root and stay where they are.
  shell.flip = WeaponNode(o, "Flip", {});
  shell.picture = WeaponNode(shell.flip, "Picture", {});
  shell.picture->transform().SetLocalRotation(90.0f);
  auto* sprite = shell.picture->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Of(entry.identifier.weaponTexture);
  sprite->size = {look.length, look.width * 1.6f};
  sprite->sortingOrder = 20;
  shell.picture->AddComponent<PhaseInEffect>();
  AddSheen(shell.picture, look);
  return shell;
}

// Call it after the weapon component has been added to shell.root. A weapon that the loaded
// catalogue does not list keeps the index from its own record.
void FinishWeapon(Weapon& weapon, const WeaponShell& shell, const CatalogueWeapon& entry, const GunLook& look,
                  const engine::JsonReader& tuning) {
  weapon.Identifier = entry.identifier;
  // The place in the sorted catalogue is the loaded catalogue's, not the content record's.
  if (const CatalogueWeapon* listed = GameData::GetWeapon(entry.identifier.weaponId))
    weapon.Identifier.weaponIndex = listed->identifier.weaponIndex;
  weapon.Property = entry.property;
  // Half the length is the front edge of the collider: y = 6 for length 12. The grip lies 18% of
  // the length behind the centre, at -2.16.
  weapon.point = WeaponNode(shell.root, "Muzzle", {0.0f, look.length * 0.5f});
  weapon.grip = WeaponNode(shell.root, "Grip", {0.0f, -look.length * 0.18f});
  // The look supplies a default for X alone; Y is 0 unless the weapon's file sets it.
  weapon.holdOffset = {tuning.FloatIn("holdOffsetX", look.holdOffset, -50.0f, 50.0f),
                       tuning.FloatIn("holdOffsetY", 0.0f, -50.0f, 50.0f)};
  weapon.AttackRange = tuning.FloatIn("attackRange", look.attackRange, 1.0f, 5000.0f);
  weapon.equipSound = WeaponSound(shell.root, "equip", 0.6f);
  weapon.dissolveSound = WeaponSound(shell.root, "sizzle", 0.5f);
  // A named local, so that the values outlive the reader built on them in the next line.
  const engine::Json knock = WeaponSoundValues("impact");
  AddImpactSound(shell.root, engine::JsonReader(knock, kWeaponLooksFile, "sounds.impact"));
  GameObject* effects = WeaponNode(shell.root, "PickupEffects", {});
  auto* pickup = effects->AddComponent<PickupEffects>();
  pickup->weapon = &weapon;
  pickup->floatForce = 3.0f;
  pickup->particleColor = look.accent;
}

}  // namespace game
