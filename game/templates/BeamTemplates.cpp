/*
 * Assembles the visible and audible parts of two beam weapons in code. AddLaserCannonParts and
 * AddXGunParts hang nodes under an already built WeaponShell root and hand the resulting
 * components to the weapon's fields, reading numbers from the tuning with defaults. The XGun's
 * shot and impact are separate scene objects instead: RegisterBeamTemplates binds two names to
 * BuildShot and BuildImpact, and the gun stores just those names, so registration has to come
 * before they are looked up.
 */
#include "game/templates/BeamTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/LaserCannon.h"
#include "game/weapons/LaserPointer.h"
#include "game/weapons/XGun.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Adds a particle node that emits nothing until it is played, since playOnAwake is off. `speed` is
// the upper bound and 30% of it the lower, so 40 gives 12 to 40. `world` decides whether particles
// already in flight stay behind in the scene or move along with the node.
engine::ParticleSystem* Glow(GameObject* parent, const std::string& name, Vector2 local, Color color,
                             float rate, float speed, bool world) {
  GameObject* o = WeaponNode(parent, name, local);
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.startSpeed = engine::MinMaxCurve(speed * 0.3f, speed);
  ps->main.startLifetime = engine::MinMaxCurve(0.1f, 0.3f);
  ps->main.startSize = engine::MinMaxCurve(0.8f, 1.8f);
  ps->main.startColor = color;
  ps->main.simulationSpace =
      world ? engine::ParticleSystemSimulationSpace::World : engine::ParticleSystemSimulationSpace::Local;
  ps->emission.rateOverTime = rate;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 0.6f;
  ps->renderer.shape = "spark";
  ps->renderer.glowWidth = 3.0f;
  ps->sortingOrder = 31;
  return ps;
}

engine::SpriteRenderer* Light(GameObject* parent, const std::string& name, Vector2 local, Vector2 size,
                              Color color) {
  GameObject* o = WeaponNode(parent, name, local);
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of("circle", color);
  s->size = size;
  s->glowWidth = 6.0f;
  s->outlineWidth = 0.0f;
  s->sortingOrder = 22;
  return s;
}

// Line and particles run along the object's own up axis from its origin, so whoever spawns the
// shot aims it by placing and turning the object.
GameObject* BuildShot(engine::Scene& scene, const engine::Json& values) {
  const float length = values.value("length", 300.0f);
  GameObject* o = scene.CreateGameObject("XGunShot");
  GameObject* lineNode = scene.CreateGameObject("Line", o);
  auto* line = lineNode->AddComponent<engine::LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositions({Vector2{0, 0}, Vector2{0, length}});
  line->startWidth = 1.2f;
  line->endWidth = 0.6f;
  line->widthMultiplier = 4.0f;
  line->startColor = Color(0.75f, 0.95f, 1.0f, 1.0f);
  line->endColor = Color(0.4f, 0.8f, 1.0f, 0.6f);
  line->glowWidth = 10.0f;
  line->numCapVertices = 4;
  line->sortingOrder = 35;
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.looping = false;
  ps->main.duration = 0.05f;
  ps->main.startSpeed = engine::MinMaxCurve(2.0f, 10.0f);
  ps->main.startLifetime = engine::MinMaxCurve(0.2f, 0.45f);
  ps->main.startSize = engine::MinMaxCurve(0.6f, 1.4f);
  ps->main.startColor = Color(0.7f, 0.95f, 1.0f, 1.0f);
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = 600;
  ps->emission.rateOverTime = 0.0f;
  // One particle per unit of length, all at once: the default 300 emits 300, within the
  // maxParticles of 600, while a length above 600 asks for more than that cap.
  ps->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = length}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Box;
  // The box is centred on its position, so half the length up makes it cover the line: for 300 the
  // centre is 150 and it spans 0 to 300.
  ps->shape.position = {0, length / 2};
  ps->shape.scale = {4, length};
  ps->renderer.shape = "softCircle";
  ps->renderer.glowWidth = 2.0f;
  ps->sortingOrder = 34;
  // The line has no end of its own, so the whole object is removed after a second. By then the
  // particles are gone: they start within 0.05 s and live at most 0.45 s.
  scene.Destroy(o, 1.0f);
  return o;
}

GameObject* BuildImpact(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("XGunImpact");
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.duration = 0.05f;
  ps->main.startSpeed = engine::MinMaxCurve(20.0f, 60.0f);
  ps->main.startLifetime = 0.25f;
  ps->main.startSize = 1.0f;
  ps->main.startColor = Color(0.8f, 0.97f, 1.0f, 1.0f);
  // Removes the object once its particles are done, so no timed destruction is needed as in
  // BuildShot.
  ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 10.0f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->renderer.shape = "spark";
  ps->renderer.glowWidth = 2.0f;
  ps->sortingOrder = 34;
  return o;
}

}  // namespace

void AddLaserCannonParts(LaserCannon& cannon, const WeaponShell& shell, const GunLook& look,
                         const engine::JsonReader& tuning) {
  GameObject* o = shell.root;
  // Nodes are placed from the weapon's centre, so the muzzle is half a length up: 10 for a length
  // of 20.
  const Vector2 muzzle{0.0f, look.length * 0.5f};
  cannon.beamPower = tuning.Float("beamPower", 25.0f);
  cannon.beamWidth = tuning.Float("beamWidth", 2.6f);
  cannon.laserColliderLayers = engine::LayerMask::GetMask(
      {"World", "DynamicWorld", "Player", "Enemy", "Limb", "Pickup", "Hazard", "Weapon"});
  auto* line = WeaponNode(o, "Beam", {})->AddComponent<engine::LineRenderer>();
  line->startColor = Color(1.0f, 0.95f, 0.55f, 1.0f);
  line->endColor = Color(1.0f, 0.7f, 0.2f, 0.9f);
  line->glowWidth = 14.0f;
  line->numCapVertices = 4;
  line->sortingOrder = 33;
  // Two coincident points give a beam of no length, so nothing stretches across the scene before
  // real end points are set.
  line->SetPositions({Vector2{}, Vector2{}});
  cannon.laserLine = line;
  cannon.originParticles = Glow(o, "MuzzleGlow", muzzle, Color(1.0f, 0.95f, 0.6f, 1.0f), 40.0f, 6.0f, false);
  // World space here: sparks already thrown off stay where they are while the cannon moves on,
  // unlike the muzzle glow, which follows its node.
  cannon.impactParticles = Glow(o, "BeamSparks", muzzle, Color(1.0f, 0.8f, 0.3f, 1.0f), 90.0f, 40.0f, true);
  cannon.lights = &Light(o, "Lens", muzzle, {1.6f, 1.6f}, Color(1.0f, 0.9f, 0.4f, 1.0f))->gameObject();
  cannon.laserPointers = cannon.laserPointer;
  cannon.killSound = WeaponSound(o, "splat_1", 0.4f);
  cannon.readySound = WeaponSound(o, "beep_go", 0.25f);
  cannon.beamSound = WeaponSound(o, "beam", 0.55f, true);
  cannon.beamEnd = WeaponSound(o, "swoosh_blade", 0.5f);
  cannon.beamEnd->SetPitch(0.5f);
  cannon.struggleSound = WeaponSound(o, "sizzle", 0.4f, true);
}

// Expects gun.laserPointer to be filled in already: when it is null, the aim line is skipped and
// renderLaser is left untouched.
void AddXGunParts(XGun& gun, const WeaponShell& shell, const GunLook& look,
                  const engine::JsonReader& tuning) {
  GameObject* o = shell.root;
  gun.force = tuning.Float("force", 60.0f);
  gun.distanceRange = tuning.Float("distanceRange", 300.0f);
  gun.layerMask =
      engine::LayerMask::GetMask({"World", "DynamicWorld", "Player", "Enemy", "Limb", "Pickup", "Hazard"});
  gun.shotEffect = kXGunShotTemplate;
  gun.impactEffect = kXGunImpactTemplate;
  gun.magLight = &Light(o, "Coils", {0.0f, look.length * 0.1f}, {look.width * 0.7f, look.length * 0.4f},
                        Color(0.4f, 0.85f, 1.0f, 0.9f))
                      ->gameObject();
  gun.magLight->SetActive(false);
  gun.preSound = WeaponSound(o, "charge", 0.6f);
  gun.shootSound = WeaponSound(o, "shot_laser", 0.9f);
  // The aim line: a cyan line that no wall stops, as the shot goes through walls too.
  if (gun.laserPointer) {
    if (auto* line = gun.laserPointer->GetComponent<engine::LineRenderer>()) {
      line->startColor = Color(0.4f, 0.9f, 1.0f, 0.8f);
      // The same colour with zero alpha, so the line fades out towards its far end.
      line->endColor = Color(0.4f, 0.9f, 1.0f, 0.0f);
      line->glowWidth = 3.0f;
      gun.renderLaser = line;
    }
    if (auto* pointer = gun.laserPointer->GetComponent<LaserPointer>()) {
      pointer->layerMask = engine::LayerMask();
      // Takes the range read from the tuning above, so changing distanceRange moves the gun's
      // reach and the aim line's together.
      pointer->maxDistance = gun.distanceRange;
    }
  }
}

void RegisterBeamTemplates() {
  auto& reg = engine::TemplateRegistry::Global();
  reg.Register(kXGunShotTemplate, BuildShot);
  reg.Register(kXGunImpactTemplate, BuildImpact);
}

}  // namespace game
