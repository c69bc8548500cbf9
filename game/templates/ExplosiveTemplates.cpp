/*
 * Builds grenades and mines, and the explosions set off by name. BuildThrowable makes the weapon
 * on its shell and stores the name of an explosion template in it; BuildExplosionObject builds the
 * object with the damage, push and shake settings, which in turn names the blast effect;
 * BuildBlastEffect makes the flash, sparks, smoke and bang. The links are template names, so
 * RegisterExplosiveTemplates has to run before one of them is spawned. It also reads the explosion
 * numbers from the looks file, once, at registration.
 */
#include "game/templates/ExplosiveTemplates.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenScale.h"
#include "game/arena/RandomChildRotation.h"
#include "game/templates/HelperSounds.h"
#include "game/templates/WeaponLooks.h"
#include "game/templates/WeaponShell.h"
#include "game/weapons/CatalogueWeapon.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/Mine.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// What fighters, weapons and obstacles are hit and pushed on.
engine::LayerMask BlastLayers() {
  // World itself is left out; of the scenery, just DynamicWorld is in the mask.
  return engine::LayerMask::GetMask(
      {"Player", "Enemy", "Limb", "Weapon", "Pickup", "Hazard", "DynamicWorld"});
}

GameObject* BuildExplosionObject(engine::Scene& scene, const engine::Json& values) {
  engine::JsonReader r(values, std::string(kWeaponLooksFile) + " (explosion)");
  GameObject* o = scene.CreateGameObject("Explosion");
  auto* e = o->AddComponent<Explosion>();
  e->explosionEffect = kBlastEffectTemplate;
  e->destroyAfter = r.Float("destroyAfter", 1.0f);
  e->knockBackTime = r.Float("knockBackTime", 0.1f);
  // By default the damage radius is 15 and the push radius 35, so a target 20 away lies outside
  // the first and inside the second.
  e->damageRadius = r.Float("damageRadius", 15.0f);
  e->knockBackRadius = r.Float("knockBackRadius", 35.0f);
  e->knockBackStrength = r.Float("knockBackStrength", 2.0f);
  e->damage = r.Float("damage", 1.0f);
  e->layers = BlastLayers();
  auto* shake = o->AddComponent<engine::ImpulseSource>();
  shake->amplitudeGain = r.Float("shake", 1.5f);
  shake->duration = 0.6f;
  // RegisterExplosiveTemplates puts the name into the values, for example ExplosionMine, so
  // objects from its three explosion templates can be told apart in the scene.
  o->name = values.value("name", std::string("Explosion"));
  return o;
}

// Adds a single burst of `count` particles. `life` and `size` are upper bounds with 60% of them as
// the lower, so a life of 0.35 gives 0.21 to 0.35 s. `to` ends the lifetime gradient, so an alpha
// of 0 there makes the particles fade out instead of vanishing at once.
engine::ParticleSystem* Burst(GameObject* o, const char* shape, int count, float speedMin, float speedMax,
                              float life, float size, Color from, Color to) {
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.duration = 0.1f;
  ps->main.startSpeed = engine::MinMaxCurve(speedMin, speedMax);
  ps->main.startLifetime = engine::MinMaxCurve(life * 0.6f, life);
  ps->main.startSize = engine::MinMaxCurve(size * 0.6f, size);
  ps->main.startColor = from;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = static_cast<float>(count)}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 1.5f;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::Between(Color::white(), to);
  ps->renderer.shape = shape;
  ps->sortingOrder = 34;
  return ps;
}

// The visual blast: a bright flash that swells and goes, a ring of sparks and a cloud of
// smoke that rises and thins, with the bang.
GameObject* BuildBlastEffect(engine::Scene& scene, const engine::Json& values) {
  const float radius = values.value("radius", 15.0f);
  GameObject* o = scene.CreateGameObject("Blast");
  GameObject* flash = scene.CreateGameObject("Flash", o);
  auto* sprite = flash->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Of("explosion", Color(1.0f, 0.85f, 0.35f, 0.95f));
  // The radius is half the picture's side, so the default 15 gives 30 by 30; the tween then scales
  // that from 0.35 to 1.1, or from 10.5 to 33 across.
  sprite->size = Vector2::one() * radius * 2.0f;
  sprite->glowWidth = 6.0f;
  sprite->outlineWidth = 0.0f;
  sprite->sortingOrder = 36;
  auto* grow = flash->AddComponent<engine::TweenScale>();
  grow->from = Vector2::one() * 0.35f;
  grow->to = Vector2::one() * 1.1f;
  grow->duration = 0.12f;
  // The swell runs on game time, so slow motion stretches it.
  grow->ignoreTimeScale = false;
  // Later than the tween's 0.12 s, so the flash reaches full size before it goes.
  scene.Destroy(flash, 0.2f);

  GameObject* sparks = scene.CreateGameObject("Sparks", o);
  // Speeds grow with the radius, 60 to 135 for a radius of 15, so a larger blast throws its sparks
  // further in the same time.
  engine::ParticleSystem* s = Burst(sparks, "spark", 24, radius * 4.0f, radius * 9.0f, 0.35f, 1.6f,
                                    Color(1.0f, 0.8f, 0.3f, 1.0f), Color(1.0f, 0.3f, 0.05f, 0.0f));
  s->main.gravityModifier = 0.6f;
  s->renderer.glowWidth = 2.0f;
  GameObject* smoke = scene.CreateGameObject("Smoke", o);
  engine::ParticleSystem* k =
      Burst(smoke, "softCircle", 18, radius * 0.8f, radius * 2.2f, 1.1f, radius * 0.9f,
            Color(0.35f, 0.33f, 0.32f, 0.85f), Color(0.5f, 0.5f, 0.5f, 0.0f));
  // Negative gravity lifts the smoke, while the drag below slows its outward rush so that it hangs
  // as a cloud.
  k->main.gravityModifier = -0.15f;
  k->limitVelocityOverLifetime.enabled = true;
  k->limitVelocityOverLifetime.drag = 2.5f;
  k->sizeOverLifetime.enabled = true;
  k->sizeOverLifetime.size = engine::MinMaxCurve::Linear(0.6f, 1.5f);
  // Replaces the 34 that Burst set, so the smoke is drawn behind the sparks.
  k->sortingOrder = 33;

  // Every blast turns its flash, sparks and smoke its own way.
  o->AddComponent<RandomChildRotation>();
  // The bang is an object of its own that goes when the sound ends, so removing the blast
  // never cuts it short.
  PlayOneShotSound(scene, values.value("clip", std::string("explosion")), 1.0f, values.value("pitch", 1.0f), 0.0f,
                   0.0f);
  // The smoke lasts longest, ending by about 1.2 s (0.1 s of burst duration and 1.1 s of life), so
  // removal at 1.6 s cuts nothing off.
  scene.Destroy(o, 1.6f);
  return o;
}

// A lamp on the weapon's face that blinks while armed.
GameObject* Lamp(GameObject* parent, Vector2 local, float size, Color color) {
  GameObject* lamp = WeaponNode(parent, "Lamp", local);
  auto* s = lamp->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of("circle", color);
  s->size = Vector2::one() * size;
  s->glowWidth = 5.0f;
  s->sortingOrder = 22;
  return lamp;
}

}  // namespace

GameObject* BuildThrowable(engine::Scene& scene, const CatalogueWeapon& entry, const engine::Json& values,
                           const std::string& file) {
  const GunLook look = GunLookFor(entry.kind, entry.identifier);
  const engine::Json tuningValues = TuningSection(values);
  engine::JsonReader tuning(tuningValues, file + " (gun)");
  WeaponShell shell = BuildWeaponShell(scene, entry, look, tuning);
  GameObject* o = shell.root;
  // A kind other than Mine becomes a grenade, so a further kind of throwable needs its own case
  // here.
  const bool mine = entry.kind == "Mine";
  Weapon* weapon = mine ? static_cast<Weapon*>(o->AddComponent<Mine>()) : o->AddComponent<Grenade>();
  FinishWeapon(*weapon, shell, entry, look, tuning);
  // The lamp sits on the picture's face, in the middle of the body.
  GameObject* lamp = Lamp(o, {0.0f, mine ? 0.0f : -look.length * 0.08f}, look.width * 0.35f,
                          mine ? Color(1.0f, 0.15f, 0.1f, 1.0f) : Color(1.0f, 0.25f, 0.15f, 1.0f));
  if (auto* g = dynamic_cast<Grenade*>(weapon)) {
    g->explosion = kGrenadeExplosionTemplate;
    g->lights = lamp;
    g->armTime = tuning.Float("armTime", 2.2f);
    g->blinkInterval = tuning.Float("blinkInterval", 0.18f);
    g->beepSound = WeaponSound(o, "beep", 0.5f);
    const engine::Json roll = WeaponSoundValues("roll");
    // The rolling sound is tied to the root's rigid body, so the body has to be on the root by
    // now.
    g->rollSound = AddRollSound(o, o->GetComponent<engine::Rigidbody2D>(),
                                engine::JsonReader(roll, kWeaponLooksFile, "sounds.roll"));
  }
  if (auto* m = dynamic_cast<Mine*>(weapon)) {
    m->explosion = kMineExplosionTemplate;
    m->lights = lamp;
    m->armTime = tuning.Float("armTime", 1.0f);
    m->explodeDelay = tuning.Float("explodeDelay", 0.45f);
    m->armedBlinkInterval = tuning.Float("armedBlinkInterval", 0.4f);
    m->triggeredBlinkInterval = tuning.Float("triggeredBlinkInterval", 0.07f);
    m->triggerOnLayers = engine::LayerMask::GetMask({"Player", "Enemy", "Limb"});
    // The trigger area sits on a node of its own so that it can have the Trigger layer without
    // changing the layer of the mine's body.
    GameObject* trigger = WeaponNode(o, "Trigger", {});
    trigger->SetLayer(engine::LayerMask::NameToLayer("Trigger"));
    auto* circle = trigger->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(tuning.Float("triggerRadius", 9.0f));
    circle->SetIsTrigger(true);
    circle->SetDensity(0.0f);
    // Off at first, so nobody can set the mine off by entering the area until the collider is
    // enabled.
    circle->SetEnabled(false);
    m->triggerCollider = circle;
    m->activateSound = WeaponSound(o, "beep_go", 0.5f);
    m->activeBeep = WeaponSound(o, "beep", 0.35f);
    m->triggerBeep = WeaponSound(o, "beep", 0.6f);
    // The same clip as activeBeep at one and a half times the pitch, so a triggered mine sounds
    // higher than an armed one.
    m->triggerBeep->SetPitch(1.5f);
    m->stuckSound = WeaponSound(o, "thud_impact", 0.7f);
  }
  return o;
}

void RegisterExplosiveTemplates() {
  auto& reg = engine::TemplateRegistry::Global();
  const engine::Json looks = engine::Content::LoadJson(engine::Content::Path(kWeaponLooksFile));
  // A missing section, or a missing entry below, becomes an empty object, so the defaults in
  // BuildExplosionObject apply, such as a damage radius of 15.
  const engine::Json blasts = looks.contains("explosions") ? looks["explosions"] : engine::Json::object();
  for (auto [name, key] :
       {std::pair{kGrenadeExplosionTemplate, "Grenade"}, std::pair{kMineExplosionTemplate, "Mine"},
        std::pair{kRocketExplosionTemplate, "Rocket"}}) {
    engine::Json values = blasts.contains(key) ? blasts[key] : engine::Json::object();
    // Written into a copy, so the loaded content stays as it was; it replaces a name given there.
    values["name"] = std::string("Explosion") + key;
    reg.Register(name, BuildExplosionObject, values);
  }
  reg.Register(kBlastEffectTemplate, BuildBlastEffect);
  RegisterHelperSoundTemplates(reg);
}

}  // namespace game
