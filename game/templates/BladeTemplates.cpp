/*
 * Builds an energy blade, single or double, as one weapon object. BuildBlade makes the shell, then
 * one or two blade fields, then the blade component, and last the sounds, sparks and laser origins
 * assigned to it. A field from BladeField is a child node carrying a ForceField with its box
 * collider, a particle system and a core sprite, tied together by a ParticleField. The entry's
 * kind decides the form: ParticleBlade2Direction gives the double blade, another kind the single
 * one.
 */
#include "game/templates/BladeTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/templates/WeaponLooks.h"
#include "game/templates/WeaponShell.h"
#include "game/weapons/CatalogueWeapon.h"
#include "game/weapons/ForceField.h"
#include "game/weapons/ParticleBlade.h"
#include "game/weapons/ParticleBlade2Direction.h"
#include "game/weapons/ParticleField.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kBladeWhite(0.85f, 0.95f, 1.0f, 1.0f);

// Sparks that fall and stay in the scene where they were thrown, emitting nothing until played. A
// rate of 0 gives no steady stream, which BladeField relies on when it adds a burst instead.
engine::ParticleSystem* Sparks(GameObject* parent, const std::string& name, float rate, Color color) {
  GameObject* o = WeaponNode(parent, name, {});
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startSpeed = engine::MinMaxCurve(15.0f, 45.0f);
  ps->main.startLifetime = engine::MinMaxCurve(0.1f, 0.25f);
  ps->main.startSize = engine::MinMaxCurve(0.5f, 1.0f);
  ps->main.startColor = color;
  ps->main.gravityModifier = 0.5f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = rate;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 0.4f;
  ps->renderer.shape = "spark";
  ps->renderer.glowWidth = 2.0f;
  ps->sortingOrder = 32;
  return ps;
}

// One blade field: grows from its node along the node's up axis.
ParticleField* BladeField(GameObject* parent, const std::string& name, Vector2 local, float rotation,
                          const engine::JsonReader& tuning) {
  GameObject* o = WeaponNode(parent, name, local);
  o->transform().SetLocalRotation(rotation);
  o->SetLayer(engine::LayerMask::NameToLayer("EnergyField"));
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize({1.0f, 1.0f});
  // A collider without density adds no mass, so the blade does not shift the weapon's balance.
  box->SetDensity(0.0f);
  auto* field = o->AddComponent<ForceField>();
  field->fieldBox = box;
  field->contactBasedKnockback = tuning.Bool("contactBasedKnockback", true);
  field->killSound = WeaponSound(o, "splat_2", 0.7f);
  field->collisionSounds = {WeaponSound(o, "thud_impact", 0.5f)};
  field->pitchModifier = tuning.Float("pitchModifier", 0.0f);
  field->particleCollision = Sparks(o, "CutSparks", 0.0f, Color(1.0f, 0.9f, 0.6f, 1.0f));
  field->particleCollision->main.looping = false;
  field->particleCollision->main.duration = 0.05f;
  // One puff per play: 8 particles at time 0 and nothing after, since the steady rate passed above
  // is 0 and looping is off.
  field->particleCollision->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 8.0f}};

  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.startSpeed = engine::MinMaxCurve(0.5f, 2.0f);
  ps->main.startLifetime = engine::MinMaxCurve(0.12f, 0.25f);
  ps->main.startSize = engine::MinMaxCurve(1.0f, 1.8f);
  ps->main.startColor = kBladeWhite;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
  ps->main.maxParticles = 400;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Box;
  ps->colorOverLifetime.enabled = true;
  // From white to clear white: the hue stays and just the alpha falls over a particle's life.
  ps->colorOverLifetime.color = engine::Gradient::Between(Color::white(), Color(1, 1, 1, 0));
  ps->renderer.shape = "softCircle";
  ps->renderer.glowWidth = 3.0f;
  ps->sortingOrder = 23;

  GameObject* coreNode = WeaponNode(o, "Core", {});
  // A quarter turn lays the core's own x axis along the blade, so it is the sprite's width, not
  // its height, that runs along the blade's length.
  coreNode->transform().SetLocalRotation(90.0f);
  auto* core = coreNode->AddComponent<engine::SpriteRenderer>();
  core->sprite = engine::Sprite::Of("capsule", Color::white());
  core->color = kBladeWhite;
  core->glowWidth = 7.0f;
  core->outlineWidth = 0.0f;
  core->sortingOrder = 24;

  auto* blade = o->AddComponent<ParticleField>();
  blade->forceField = field;
  blade->_particleSystem = ps;
  blade->core = core;
  blade->particleEmissionRate = tuning.Int("particleEmissionRate", 8);
  // Reads the same key as the blade itself in BuildBlade, so one tuning value sets both.
  blade->force = tuning.Float("force", 60.0f);
  return blade;
}

}  // namespace

GameObject* BuildBlade(engine::Scene& scene, const CatalogueWeapon& entry, const engine::Json& values,
                       const std::string& file) {
  const GunLook look = GunLookFor(entry.kind, entry.identifier);
  const engine::Json tuningValues = TuningSection(values);
  engine::JsonReader tuning(tuningValues, file + " (gun)");
  WeaponShell shell = BuildWeaponShell(scene, entry, look, tuning);
  GameObject* o = shell.root;
  const bool twin = entry.kind == "ParticleBlade2Direction";
  // Half the length from the centre reaches an end of the hilt: a length of 16 puts the first
  // field at 8 and a double blade's second at -8.
  const float half = look.length * 0.5f;
  // The blade fields come first: they must be awake before the blade that switches them off.
  ParticleField* first = BladeField(o, "Blade", {0.0f, half}, 0.0f, tuning);
  // Turned by 180 degrees, so the up axis along which it grows points away from the first field. A
  // single blade gets null here, and nothing reads it.
  ParticleField* second = twin ? BladeField(o, "Blade2", {0.0f, -half}, 180.0f, tuning) : nullptr;
  // The cast gives both branches of the conditional a common type; the two component classes are
  // otherwise unrelated pointers to it.
  BaseBlade* blade = twin ? static_cast<BaseBlade*>(o->AddComponent<ParticleBlade2Direction>())
                          : o->AddComponent<ParticleBlade>();
  FinishWeapon(*blade, shell, entry, look, tuning);
  // The double blade is held in the middle, equally far from both fields. The grip is used
  // unchecked, so it has to exist once FinishWeapon has returned.
  if (twin) blade->grip->transform().SetLocalPosition({0.0f, 0.0f});
  blade->force = tuning.Float("force", 60.0f);
  blade->chargeRatePerSec = tuning.Float("chargeRatePerSec", 80.0f);
  blade->maxChargeTime = tuning.Float("maxChargeTime", 1.2f);
  blade->worldLayers = engine::LayerMask::GetMask({"World", "DynamicWorld"});
  blade->laserOrigin = WeaponNode(o, "LaserOrigin", {0.0f, half});
  blade->particleField = first;
  blade->struggleParticles = Sparks(o, "WallSparks", 70.0f, Color(1.0f, 0.85f, 0.4f, 1.0f));
  blade->struggleSound = WeaponSound(o, "sizzle", 0.6f, true);
  blade->chargeParticles = Sparks(o, "ChargeGlow", 50.0f, kBladeWhite);
  // Sparks makes falling, world-bound particles, and the glow needs the opposite: gravity goes to
  // 0, speed drops from 15-45 to 2-6 and the space becomes local, so the glow stays with the end
  // of the hilt as the weapon moves.
  blade->chargeParticles->main.gravityModifier = 0.0f;
  blade->chargeParticles->main.startSpeed = engine::MinMaxCurve(2.0f, 6.0f);
  blade->chargeParticles->main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
  blade->chargeParticles->transform().SetLocalPosition({0.0f, half});
  blade->offSound = WeaponSound(o, "swoosh_blade", 0.5f);
  blade->offSound->SetPitch(0.6f);
  blade->chargeSound = WeaponSound(o, "charge", 0.5f);
  blade->chargeAttackSound = WeaponSound(o, "swoosh_blade", 0.9f);
  blade->attackWooshSound = WeaponSound(o, "swoosh_throw", 0.7f);
  blade->beamSound = WeaponSound(o, "beam", 0.12f, true);
  blade->beamSound->SetPitch(1.6f);
  // Null for the single blade, so the parts of the second end are made for the double blade alone.
  if (auto* two = dynamic_cast<ParticleBlade2Direction*>(blade)) {
    two->laserOrigin2 = WeaponNode(o, "LaserOrigin2", {0.0f, -half});
    two->particleField2 = second;
    two->struggleParticles2 = Sparks(o, "WallSparks2", 70.0f, Color(1.0f, 0.85f, 0.4f, 1.0f));
    two->struggleSound2 = WeaponSound(o, "sizzle", 0.6f, true);
  }
  return o;
}

}  // namespace game
