/*
 * Gives a newly built fighter the parts that show and answer damage, and supplies the effects its
 * health system makes by template name. AddFighterWeaponParts finds the health system and the
 * weapon manager under the root, creates the bars, fades and sounds, and stores pointers to them
 * in those two components, so the fighter's body, arms and sprites must exist before it runs. The
 * blood and number builders work through the TemplateRegistry once RegisterHitEffectTemplates has
 * stored them. Health system and effects are joined by the name constants alone, and the blood
 * effects in turn name the decal template.
 */
#include "game/templates/WeaponFighterParts.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/CachedLayerMask.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "game/ai/AimHelper.h"
#include "game/fighter/BloodDecalSpot.h"
#include "game/fighter/BloodSpatterSurface.h"
#include "game/fighter/HealthBar.h"
#include "game/fighter/OverheadAnchor.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/TextShowDamage.h"
#include "game/fighter/WeaponManager.h"
#include "game/weapons/BulletDisplayController.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// Frames, fills and health strips all start from this 12 by 2 square, and callers then override
// size, colour or outline. A higher `order` is drawn on top, so a frame needs a lower number than
// the strips inside it.
engine::SpriteRenderer* Bar(GameObject* parent, const std::string& name, engine::Color color, int order,
                            Vector2 local = {}) {
  GameObject* o = parent->scene().CreateGameObject(name, parent);
  o->transform().SetLocalPosition(local);
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of("square");
  s->color = color;
  s->size = {12, 2};
  s->outlineWidth = 0.4f;
  s->sortingOrder = order;
  return s;
}

engine::AudioSource* Sound(GameObject* o, const char* clip, float volume) {
  auto* s = o->AddComponent<engine::AudioSource>();
  s->SetClip(engine::AudioLibrary::Game().Find(clip));
  s->SetVolume(volume);
  return s;
}

// A one-shot burst: `count` drops leave at time zero, each at 40% to 100% of `speed`, so 24 to 60
// for the tear's 60. The system is returned so that a caller can still change it, as the explosion
// does with its shape.
engine::ParticleSystem* Blood(GameObject* o, int count, float speed, float lifetime) {
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.duration = 0.2f;
  ps->main.startSpeed = engine::MinMaxCurve(speed * 0.4f, speed);
  ps->main.startLifetime = lifetime;
  ps->main.startSize = engine::MinMaxCurve(0.6f, 1.4f);
  ps->main.startColor = engine::Color(0.8f, 0.05f, 0.05f, 1);
  ps->main.gravityModifier = 1.0f;
  // Drops already in the air keep their own path if the effect object moves.
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  // The effect removes itself when the burst has stopped. Without this each bleeding hit would
  // leave an object in the scene.
  ps->main.stopAction = engine::ParticleSystemStopAction::Destroy;
  // With no steady rate the burst is the sole source of drops, so `count` is exact.
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = static_cast<float>(count)}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps->shape.angle = 30.0f;
  ps->collision.enabled = true;
  // Built for every bleeding hit: the layer names are looked up once.
  static engine::CachedLayerMask ground{"World", "DynamicWorld"};
  ps->collision.collidesWith = static_cast<int>(ground.Get().value);
  ps->collision.dampen = 0.8f;
  ps->sortingOrder = 28;
  auto* decals = o->AddComponent<BloodSpatterSurface>();
  decals->spatter = {kBloodDecalTemplate};
  decals->splatterSize = 1.0f;
  decals->audioSources = {Sound(o, "thud_impact", 0.25f)};
  return ps;
}

GameObject* BuildBloodTear(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("BloodTear");
  Blood(o, 4, 60.0f, 0.8f);
  return o;
}

GameObject* BuildBloodExplosion(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("BloodExplosion");
  engine::ParticleSystem* ps = Blood(o, 40, 90.0f, 1.2f);
  // Replaces the cone, so the drops fly out all round instead of to one side.
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  return o;
}

GameObject* BuildBloodDecal(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("BloodDecal");
  o->SetLayer(engine::LayerMask::NameToLayer("Decal"));
  auto* s = o->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of("circle");
  s->size = {1.6f, 0.9f};
  s->outlineWidth = 0.0f;
  // Low enough to keep the spot behind weapons (20) and flying drops (28).
  s->sortingOrder = 3;
  o->AddComponent<BloodDecalSpot>()->radius = 0.6f;
  return o;
}

GameObject* BuildDamageNumber(engine::Scene& scene, const engine::Json&) {
  GameObject* o = scene.CreateGameObject("DamageNumber");
  GameObject* label = scene.CreateGameObject("Label", o);
  auto* text = label->AddComponent<engine::TextMesh>();
  // Big and heavily outlined: it must read on a phone at the widest framing.
  text->size = 8.5f;
  text->outlineWidth = 2.6f;
  text->sortingOrder = 45;
  auto* rise = o->AddComponent<engine::TweenPosition>();
  rise->duration = 0.7f;
  // The tweens follow game time, so the number slows down together with the fight.
  rise->ignoreTimeScale = false;
  auto* pop = o->AddComponent<engine::TweenScale>();
  pop->from = Vector2::one() * 1.4f;
  pop->to = Vector2::one();
  pop->duration = 0.25f;
  pop->ignoreTimeScale = false;
  // Longer than the 0.7 s rise and the 0.25 s pop, so both can finish within the number's time.
  // Keep it the largest of the three.
  o->AddComponent<TextShowDamage>()->aliveTime = 0.8f;
  return o;
}

}  // namespace

// Has to run before the first hit; RegisterWeaponTemplates calls it first. The builders ignore
// their JSON argument, so values passed for these templates have no effect.
void RegisterHitEffectTemplates() {
  auto& reg = engine::TemplateRegistry::Global();
  reg.Register(kBloodTearTemplate, BuildBloodTear);
  reg.Register(kBloodExplosionTemplate, BuildBloodExplosion);
  reg.Register(kBloodDecalTemplate, BuildBloodDecal);
  reg.Register(kDamageNumberTemplate, BuildDamageNumber);
}

// Without a SpiderHealthSystem under the root nothing is added. A missing WeaponManager costs just
// the ammunition bar and the link back to the aiming helper. Call it once per fighter, because
// another call would add a second set of bars, fades and list entries.
void AddFighterWeaponParts(GameObject& root) {
  engine::Scene& scene = root.scene();
  auto* health = root.GetComponentInChildren<SpiderHealthSystem>(true);
  auto* hand = root.GetComponentInChildren<WeaponManager>(true);
  if (!health) return;
  GameObject& body = health->gameObject();
  auto* bodyRb = body.GetComponent<engine::Rigidbody2D>();

  auto* aim = root.AddComponent<AimHelper>();
  aim->mainRigid = bodyRb;
  aim->weaponManager = hand;
  if (hand) {
    hand->_aimHelper = aim;
    GameObject* ammo = scene.CreateGameObject("AmmoBar", &root);
    auto* display = ammo->AddComponent<BulletDisplayController>();
    display->frame = Bar(ammo, "Frame", display->frameColor, 40);
    display->fill = Bar(ammo, "Fill", engine::Color(1.0f, 0.85f, 0.3f, 1), 41);
    display->fill->outlineWidth = 0.0f;
    display->maxWidth = 8.0f;
    // Comes after frame, fill and maxWidth are set, so the call finds them ready.
    display->ShowBulletLeft(1.0f);
    hand->_bulletDisplayController = display;
  }

  // Sprites fade: the main body's hide at death, the limbs' dissolve after it.
  for (engine::SpriteRenderer* s : root.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // The place of this loop matters: sprites under the root at this point get a fade, the
    // ammunition bar's included, while the health bar is built later and stays out. The nearest
    // rigidbody at or above a sprite picks its list, so a limb with a body of its own goes to
    // legHandRenderers.
    auto* fade = s->gameObject().AddComponent<PhaseInEffect>();
    fade->skipPhaseIn = true;
    fade->_renderer = s;
    (s->GetComponentInParent<engine::Rigidbody2D>(true) == bodyRb ? health->bodyRenderers
                                                                  : health->legHandRenderers)
        .emplace_back(fade);
  }

  // The bar rides above the fighter in world up, however the body lies, and stays level.
  GameObject* barRoot = scene.CreateGameObject("HealthBar", &root);
  auto* anchor = barRoot->AddComponent<OverheadAnchor>();
  anchor->body = &body;
  anchor->height = 13.0f;
  auto* bar = barRoot->AddComponent<HealthBar>();
  engine::SpriteRenderer* frame = Bar(barRoot, "Frame", engine::Color(0.06f, 0.06f, 0.09f, 0.9f), 41);
  // Centred on the same point, 1.2 more in both directions leaves a rim of 0.6 on each side of a
  // strip of base size.
  frame->size = bar->baseSize + Vector2{1.2f, 1.2f};
  frame->outlineWidth = 1.2f;
  frame->outlineColor = engine::Color(1.0f, 1.0f, 1.0f, 0.55f);
  // The green strip (43) lies over the red one (42), so red shows where green does not cover it.
  bar->last = Bar(barRoot, "Last", engine::Color::red(), 42);
  bar->current = Bar(barRoot, "Current", engine::Color::green(), 43);
  for (engine::SpriteRenderer* s : {bar->last.get(), bar->current.get()}) s->outlineWidth = 0.0f;
  // The whole bar object, so what HealthBar does to `thumb` reaches the frame and both strips at
  // once.
  bar->thumb = barRoot;
  health->_healthBar = bar;

  // The paths are child names from the main body down. An arm that is not found is skipped, and
  // only joints on the lower arm itself are collected.
  for (const char* arm : {"WebArmUpper/WebArmLower", "WeaponArmUpper/WeaponArmLower"}) {
    if (GameObject* lower = body.FindChild(arm))
      for (auto* j : lower->GetComponents<engine::FixedJoint2D>()) health->handJoints.emplace_back(j);
  }
  // Every collider of the two arms (bones and hands) is off while the fighter lives.
  for (engine::Collider2D* c : body.GetComponentsInChildren<engine::Collider2D>(true))
    if (c->gameObject().name.find("Arm") != std::string::npos) health->colliderHands.emplace_back(c);

  // The health system gets names, not objects. They must be the ones RegisterHitEffectTemplates
  // uses, which the shared constants ensure.
  health->bloodTear = kBloodTearTemplate;
  health->bloodExplosion = kBloodExplosionTemplate;
  health->_textShowDamage = kDamageNumberTemplate;
  health->deathSound = Sound(&body, "death", 0.8f);
  health->worldLayers = engine::LayerMask::GetMask({"World"});
  // Chosen in play: this main body weighs 2 (limbs 0.2-0.25 hold it at the joints' 10:1 mass
  // limit, so it cannot be made heavier), where the designed 20 throws a fighter off the arena.
  // At 6 one bullet moves a standing fighter about half its width (3-5 units) and a burst
  // drives it back; the guns' recoil values are set for this scale.
  health->knockScale = 6.0f;
}

}  // namespace game
