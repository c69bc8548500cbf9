/*
 * Turns the weapon content files into templates that can be made by name, together with the shots,
 * flashes and impacts they use. RegisterWeaponTemplates stores, for each file of a known weapon
 * kind, a builder and that file's JSON; when the template is made, BuildWeapon reads the JSON
 * again and branches to throwables, blades or guns. BuildGun keeps a fixed order: shell, gun
 * component, FinishWeapon, then the parts of the gun's family. A gun knows its projectile and
 * muzzle flash by template name, so those names must be registered before it fires.
 */
#include "game/templates/WeaponTemplate.h"

#include <algorithm>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CachedLayerMask.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/CatalogueLoader.h"
#include "game/data/GameData.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/templates/BeamTemplates.h"
#include "game/templates/BladeTemplates.h"
#include "game/templates/ExplosiveTemplates.h"
#include "game/templates/WeaponFighterParts.h"
#include "game/templates/WeaponLooks.h"
#include "game/templates/WeaponShell.h"
#include "game/weapons/AutoFlipGun.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletController.h"
#include "game/weapons/BurstGun.h"
#include "game/weapons/DamageOnParticle.h"
#include "game/weapons/FlameGun.h"
#include "game/weapons/LaserCannon.h"
#include "game/weapons/XGun.h"
#include "game/weapons/LaserPointer.h"
#include "game/weapons/PickupEffects.h"
#include "game/weapons/RifleGun.h"
#include "game/weapons/SingleShotGun.h"
#include "game/weapons/SingleShotGunReload.h"

namespace game {

using engine::GameObject;
using engine::JsonReader;
using engine::Vector2;

namespace {

// This list serves IsGunKind. LaserCannon and XGun are not in it although AddGun can make them, so
// do not take it for the list of what BuildGun accepts.
const std::vector<std::string>& GunKinds() {
  static const std::vector<std::string> kinds = {"RifleGun",      "TwoMuzzleGun", "SingleShotGun",
                                                 "MultiShootGun", "BurstGun",     "SingleShotGunReload",
                                                 "Rocket",        "Shotgun",      "FlameGun"};
  return kinds;
}

// Kinds are matched exactly, and a null result becomes a ContentError in BuildGun. A new gun needs
// a branch here and a place in CatalogueLoader::WeaponKinds, without which its file is not
// registered.
BaseGun* AddGun(GameObject* o, const std::string& kind) {
  if (kind == "RifleGun") return o->AddComponent<RifleGun>();
  if (kind == "TwoMuzzleGun") return o->AddComponent<TwoMuzzleGun>();
  if (kind == "SingleShotGun") return o->AddComponent<SingleShotGun>();
  if (kind == "MultiShootGun") return o->AddComponent<MultiShootGun>();
  if (kind == "BurstGun") return o->AddComponent<BurstGun>();
  if (kind == "SingleShotGunReload") return o->AddComponent<SingleShotGunReload>();
  if (kind == "Rocket") return o->AddComponent<Rocket>();
  if (kind == "Shotgun") return o->AddComponent<Shotgun>();
  if (kind == "FlameGun") return o->AddComponent<FlameGun>();
  if (kind == "LaserCannon") return o->AddComponent<LaserCannon>();
  if (kind == "XGun") return o->AddComponent<XGun>();
  return nullptr;
}

engine::AudioSource* Sound(GameObject* parent, const std::string& clip, float volume = 1.0f,
                           bool loop = false) {
  return WeaponSound(parent, clip, volume, loop);
}

// A node at a point of the gun (gun-local: y along the barrel).
GameObject* Node(GameObject* parent, const std::string& name, Vector2 local) {
  return WeaponNode(parent, name, local);
}

// A one-shot burst of particles that bounce off the world and fighters: shotgun pellets and
// flames are such effects.
engine::ParticleSystem* HurtingParticles(GameObject* parent, const std::string& name, Vector2 local,
                                         engine::Color color, float speed, float lifetime, float spread) {
  GameObject* o = Node(parent, name, local);
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  // Silent until it is told to play; otherwise a gun would go off as soon as it was built.
  ps->main.playOnAwake = false;
  ps->main.looping = false;
  ps->main.duration = 0.1f;
  ps->main.startSpeed = speed;
  ps->main.startLifetime = lifetime;
  ps->main.startSize = 1.2f;
  ps->main.startColor = color;
  // Particles that have left the barrel fly on in their own line when the gun swings.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // With a zero rate and no burst set here, the helper leaves the amount to its callers: the
  // pellets add a burst, the main flame a rate.
  ps->emission.rateOverTime = 0.0f;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps->shape.angle = spread;
  ps->shape.radius = 0.3f;
  // The cone opens along the effect's +y, the gun's barrel.
  ps->collision.enabled = true;
  // Both "Player" and "Enemy" are in the mask, so it does not tell one side from the other.
  ps->collision.collidesWith = static_cast<int>(
      engine::LayerMask::GetMask({"World", "DynamicWorld", "Player", "Enemy", "Limb"}).value);
  ps->collision.dampen = 1.0f;
  ps->sortingOrder = 30;
  o->AddComponent<DamageOnParticle>();
  return ps;
}

void AddShotgunParts(Shotgun* gun, GameObject* o, Vector2 muzzle) {
  gun->shotSounds = {Sound(o, "shot_shotgun")};
  gun->muzzleParticles =
      HurtingParticles(o, "MuzzleSmoke", muzzle, engine::Color(0.9f, 0.9f, 0.85f, 0.7f), 25.0f, 0.25f, 25.0f);
  // The smoke comes from the same helper as the pellets, so damage and collision must be switched
  // off or the puff would act as a hit.
  gun->muzzleParticles->GetComponent<DamageOnParticle>()->SetEnabled(false);
  gun->muzzleParticles->collision.enabled = false;
  gun->shotParticles =
      HurtingParticles(o, "Pellets", muzzle, engine::Color(1.0f, 0.85f, 0.3f, 1.0f), 260.0f, 0.35f, 12.0f);
  // Nine pellets leave at once. At 260 units a second for 0.35 s each gets about 91 units far, so
  // speed and lifetime together set the reach; change one and the range changes with it.
  gun->shotParticles->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 9.0f}};
  // A pellet is spent on what it hits: one that bounced on inside a moving limb would hit it
  // again every frame and deal the shot's damage many times over.
  gun->shotParticles->collision.lifetimeLoss = 1.0f;
  gun->shotParticles->GetComponent<DamageOnParticle>()->force = 40.0f;
}

void AddFlameParts(FlameGun* gun, GameObject* o, Vector2 muzzle) {
  auto* flame =
      HurtingParticles(o, "Flame", muzzle, engine::Color(1.0f, 0.55f, 0.1f, 0.9f), 90.0f, 0.5f, 9.0f);
  // Turns the helper's one-shot burst into a steady stream. At 60 a second and 0.5 s of life about
  // 30 flames are in the air, and at speed 90 they reach about 45 units.
  flame->main.looping = true;
  flame->main.duration = 1.0f;
  flame->emission.rateOverTime = 60.0f;
  flame->sizeOverLifetime.enabled = true;
  flame->sizeOverLifetime.size = engine::MinMaxCurve::Linear(0.8f, 3.0f);
  // A stream touches its target far more often than a single shot does, so each flame pushes with
  // a tenth of a pellet's force (4 against 40), and tearing is off.
  flame->GetComponent<DamageOnParticle>()->force = 4.0f;
  flame->GetComponent<DamageOnParticle>()->isTear = false;
  gun->flameParticle = flame;
  auto* customize = o->AddComponent<FlameCustomize>();
  customize->mainFlame = flame;
  auto* small =
      HurtingParticles(o, "SmallFlame", muzzle, engine::Color(1.0f, 0.9f, 0.3f, 0.8f), 70.0f, 0.3f, 6.0f);
  // For show, like the muzzle smoke: without these two lines the small flame would hit as well.
  small->GetComponent<DamageOnParticle>()->SetEnabled(false);
  small->collision.enabled = false;
  customize->smallFlame = small;
  gun->_flameCustomize = customize;
  // This sound loops, unlike the shotgun's, so it goes on until something stops it.
  gun->shootSound = Sound(o, "flame_hiss", 0.8f, true);
}

}  // namespace

bool IsGunKind(const std::string& kind) {
  return std::find(GunKinds().begin(), GunKinds().end(), kind) != GunKinds().end();
}

// Asks the loader's list, not GunKinds, so the loader decides which content files become
// templates.
bool IsWeaponKind(const std::string& kind) {
  const auto& kinds = CatalogueLoader::WeaponKinds();
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

namespace {

GameObject* BuildGun(engine::Scene& scene, const CatalogueWeapon& entry, const engine::Json& values,
                     const std::string& file) {
  const GunLook look = GunLookFor(entry.kind, entry.identifier);
  // Kept in a local because `tuning` reads from it down to the end of the function.
  const engine::Json tuningValues = TuningSection(values);
  JsonReader tuning(tuningValues, file + " (gun)");
  WeaponShell shell = BuildWeaponShell(scene, entry, look, tuning);
  GameObject* o = shell.root;
  shell.flip->AddComponent<AutoFlipGun>();

  // The component has to exist before FinishWeapon, which writes into it.
  BaseGun* gun = AddGun(o, entry.kind);
  if (!gun) throw engine::ContentError(file + ": field \"kind\": \"" + entry.kind + "\" is not a gun");
  FinishWeapon(*gun, shell, entry, look, tuning);
  gun->kickPicture = shell.flip;
  // Unless the file sets it, the kick is 9% of the length: 1.08 units for a gun of length 12.
  gun->kickDistance = tuning.Float("kickDistance", look.length * 0.09f);
  gun->bulletSpeed = tuning.FloatIn("bulletSpeed", look.bulletSpeed, 1.0f, 10000.0f);
  gun->projectile = entry.kind == "Rocket" ? kRocketTemplate : kBulletTemplate;
  // The look's clip is part of the template name: "shot_rifle" asks for the flash registered as
  // kMuzzleFlashTemplate plus "/shot_rifle". A clip with no such registration has no flash to
  // match.
  gun->muzzleFire = std::string(kMuzzleFlashTemplate) + "/" + look.shotClip;
  // Comes from the look alone; a "shotType" in the weapon's own "gun" section is not read here.
  gun->shotType = look.shotType;
  gun->canShotThroughWall = entry.kind == "XGun";
  gun->emptyClickSound = Sound(o, "empty_click");

  GameObject* laser = Node(o, "Laser", {0.0f, look.length * 0.5f});
  auto* line = laser->AddComponent<engine::LineRenderer>();
  line->startWidth = line->endWidth = 0.35f;
  line->startColor = engine::Color(1.0f, 0.15f, 0.1f, 0.7f);
  line->endColor = engine::Color(1.0f, 0.15f, 0.1f, 0.0f);
  // One below the weapon picture's 20, so the line comes out from under the gun.
  line->sortingOrder = 19;
  auto* pointer = laser->AddComponent<LaserPointer>();
  // No fighter layers, so the pointer's line is stopped by the world and not by bodies.
  pointer->layerMask = engine::LayerMask::GetMask({"World", "DynamicWorld"});
  pointer->maxDistance = tuning.FloatIn("laserLength", 120.0f, 0.0f, 5000.0f);
  gun->laserPointer = laser;

  Vector2 muzzle{0.0f, look.length * 0.5f};
  // The family is told by the class AddGun made, not by the kind's name. A cast matches subclasses
  // too, so a gun derived from Shotgun would also get these parts.
  if (auto* shotgun = dynamic_cast<Shotgun*>(gun)) AddShotgunParts(shotgun, o, muzzle);
  if (auto* flame = dynamic_cast<FlameGun*>(gun)) AddFlameParts(flame, o, muzzle);
  if (auto* reload = dynamic_cast<SingleShotGunReload*>(gun)) reload->reloadSound = Sound(o, "reload", 0.7f);
  // The second muzzle is level with the first and 30% of the width to the side: 0.9 units for a
  // width of 3.
  if (auto* two = dynamic_cast<TwoMuzzleGun*>(gun))
    two->secondPoint = Node(o, "SecondMuzzle", {look.width * 0.3f, look.length * 0.5f});
  if (auto* fan = dynamic_cast<MultiShootGun*>(gun)) {
    fan->shootCount = tuning.Int("shootCount", 5);
    fan->totalAngle = tuning.Float("totalAngle", 30.0f);
  }
  if (auto* burst = dynamic_cast<BurstGun*>(gun)) {
    burst->burstCount = tuning.Int("burstCount", 3);
    burst->burstDelay = tuning.Float("burstDelay", 0.08f);
  }
  if (auto* cannon = dynamic_cast<LaserCannon*>(gun)) AddLaserCannonParts(*cannon, shell, look, tuning);
  if (auto* xgun = dynamic_cast<XGun*>(gun)) AddXGunParts(*xgun, shell, look, tuning);
  return o;
}

}  // namespace

// Runs for each weapon made, reading the catalogue record afresh from the stored JSON. "file" is
// put there at registration and serves the error messages. The record is freed when this function
// returns, so a builder must copy what the weapon keeps and not hold a reference to it.
GameObject* BuildWeapon(engine::Scene& scene, const engine::Json& values) {
  std::string file = values.value("file", std::string("weapon template"));
  std::unique_ptr<CatalogueWeapon> entry = CatalogueLoader::ReadWeapon(values, file);
  // Throwables and blades branch off first. Whatever is left goes to BuildGun, which throws for a
  // kind it does not know.
  if (entry->kind == "Grenade" || entry->kind == "Mine") return BuildThrowable(scene, *entry, values, file);
  if (entry->kind == "ParticleBlade" || entry->kind == "ParticleBlade2Direction")
    return BuildBlade(scene, *entry, values, file);
  return BuildGun(scene, *entry, values, file);
}

namespace {

GameObject* BuildProjectile(engine::Scene& scene, const engine::Json& values, bool rocket) {
  GameObject* o = scene.CreateGameObject(rocket ? "Rocket" : "Bullet");
  o->SetLayer(engine::LayerMask::NameToLayer("Bullet"));
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  // Without gravity a shot flies along the line it was aimed.
  body->SetGravityScale(0.0f);
  body->SetMass(0.05f);
  // Asks the physics for continuous collision. At 320 units a second a shot moves more than 5
  // units in a step of 1/60 s and could otherwise jump over a thin wall.
  body->SetBullet(true);
  GameObject* picture = Node(o, "Picture", {});
  picture->transform().SetLocalRotation(90.0f);
  auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
  sprite->sprite =
      engine::Sprite::Of(rocket ? "rocket" : "bullet", rocket ? engine::Color(0.85f, 0.85f, 0.8f, 1)
                                                              : engine::Color(1.0f, 0.85f, 0.35f, 1));
  // A bullet is a glowing tracer, long enough to follow at phone size.
  sprite->size = rocket ? Vector2{5.0f, 2.2f} : Vector2{5.0f, 1.4f};
  sprite->glowWidth = rocket ? 0.0f : 3.0f;
  sprite->sortingOrder = 25;
  GameObject* trail = Node(o, "Trail", {0.0f, -1.0f});
  auto* ps = trail->AddComponent<engine::ParticleSystem>();
  // The particles stand still in world space where they were born, which is what draws the trail
  // behind the moving shot. Their lifetime therefore sets its length: 0.5 s for a rocket, 0.12 s
  // for a bullet.
  ps->main.startSpeed = 0.0f;
  ps->main.startLifetime = rocket ? 0.5f : 0.12f;
  ps->main.startSize = rocket ? 2.0f : 1.2f;
  ps->main.startColor =
      rocket ? engine::Color(0.8f, 0.8f, 0.8f, 0.6f) : engine::Color(1.0f, 0.9f, 0.5f, 0.6f);
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->emission.rateOverTime = rocket ? 60.0f : 40.0f;
  ps->sizeOverLifetime.enabled = true;
  ps->sortingOrder = 24;
  Bullet* bullet = rocket ? o->AddComponent<BulletExplosion>() : o->AddComponent<Bullet>();
  // Held weapons ("Weapon") are left out: a shot starts one unit behind the muzzle, inside its
  // own gun.
  // Every shot builds one, so the layer names are looked up once.
  static engine::CachedLayerMask shotLayers{"World", "DynamicWorld", "Player", "Enemy", "Limb", "Pickup", "Hazard"};
  bullet->worldLayerMask = shotLayers.Get();
  // Without a value of its own a bullet gets radius 0.5 and power 25, a rocket 1 and 60. The
  // registrations below give neither, so these fallbacks are what a plain shot uses.
  bullet->playerScanRadius = values.value("scanRadius", rocket ? 1.0f : 0.5f);
  bullet->power = values.value("power", rocket ? 60.0f : 25.0f);
  bullet->impactEffect = kBulletImpactTemplate;
  bullet->effectHolder = trail;
  if (auto* blast = dynamic_cast<BulletExplosion*>(bullet)) blast->rocketExplosion = kRocketExplosionTemplate;
  if (rocket) {
    auto* boost = o->AddComponent<BulletAcceleration>();
    boost->maxVelocity = values.value("maxVelocity", 420.0f);
  }
  return o;
}

// One builder serves all the flashes: the stored "clip" value picks the sound, so the noise of a
// shot comes with its flash and not from the gun.
GameObject* BuildMuzzleFlash(engine::Scene& scene, const engine::Json& values) {
  GameObject* o = scene.CreateGameObject("MuzzleFlash");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Of("star", engine::Color(1.0f, 0.85f, 0.3f, 0.95f));
  sprite->size = {3.2f, 3.2f};
  sprite->sortingOrder = 26;
  sprite->glowWidth = 1.5f;
  auto* s = o->AddComponent<engine::AudioSource>();
  s->SetClip(engine::AudioLibrary::Game().Find(values.value("clip", std::string("shot_rifle"))));
  s->playOnAwake = true;
  // Nothing else here removes the flash, so its end is set as soon as it is made.
  scene.Destroy(o, 0.06f);
  return o;
}

GameObject* BuildImpact(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("Impact");
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.duration = 0.1f;
  ps->main.startSpeed = engine::MinMaxCurve(20.0f, 50.0f);
  ps->main.startLifetime = 0.2f;
  ps->main.startSize = 0.7f;
  ps->main.startColor = engine::Color(1.0f, 0.9f, 0.6f, 1.0f);
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 6.0f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  // The object goes away by itself when its six sparks are done, so the shot that made it has
  // nothing to clean up.
  ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
  return o;
}

}  // namespace

// Needs the content root to be set, and has to run before the first weapon is made. The three
// calls at the top register the hit, explosive and beam templates.
void RegisterWeaponTemplates() {
  RegisterHitEffectTemplates();
  RegisterExplosiveTemplates();
  RegisterBeamTemplates();
  auto& reg = engine::TemplateRegistry::Global();
  reg.Register(kBulletTemplate,
               [](engine::Scene& s, const engine::Json& v) { return BuildProjectile(s, v, false); });
  reg.Register(kRocketTemplate,
               [](engine::Scene& s, const engine::Json& v) { return BuildProjectile(s, v, true); });
  // One template per shot clip, each storing its clip's name. A new clip used as "shotClip" in the
  // looks file must be added here too, because BuildGun forms the template name from it.
  for (const char* clip :
       {"shot_rifle", "shot_pistol", "shot_sniper", "shot_shotgun", "rocket_whoosh", "flame_hiss", "shot_laser"})
    reg.Register(std::string(kMuzzleFlashTemplate) + "/" + clip, BuildMuzzleFlash,
                 engine::Json{{"clip", clip}});
  reg.Register(kBulletImpactTemplate, BuildImpact);
  for (const std::string& file : engine::Content::ListFiles(engine::Content::Path("weapons"), ".json")) {
    engine::Json values = engine::Content::LoadJson(file);
    // Read here just for the kind, the id and the picture. The registry gets the raw JSON, and
    // BuildWeapon reads the record again for each weapon.
    std::unique_ptr<CatalogueWeapon> entry = CatalogueLoader::ReadWeapon(values, file);
    if (!IsWeaponKind(entry->kind)) continue;
    // Added before the values are stored, so that an error while building can still name the file.
    values["file"] = file;
    // The picture is registered ahead of the template because BuildWeaponShell looks it up by
    // texture name.
    RegisterWeaponPicture(entry->kind, entry->identifier);
    // The template's name comes from the weapon's id, not from its file name, so each file needs
    // an id of its own.
    reg.Register(WeaponTemplateName(entry->identifier.weaponId), BuildWeapon, values);
  }
}

}  // namespace game
