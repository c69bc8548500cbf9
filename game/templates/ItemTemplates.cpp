#include "game/templates/ItemTemplates.h"

#include <cstdint>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Geometry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeHelpers.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/InGameItem.h"
#include "game/arena/SpawnItem.h"
#include "game/arena/SpeedUpTrail.h"
#include "game/fighter/PhaseInEffect.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::Scene;
using engine::Shape;
using engine::ShapePart;
using engine::Vector2;

// Named, not anonymous: in a unity batch these helpers meet other templates' helpers.
namespace item_templates {

// Two thirds of a fighter's height across: big enough to tell the kinds apart on a phone at arena zoom.
constexpr float kItemSize = 14.0f;
constexpr float kItemRadius = 7.0f;
// The plain marker is smaller and has no icon.
constexpr float kMarkerSize = 7.0f;

struct ItemLook {
  ItemType type;
  const char* shape;
  const char* icon;
  uint32_t orb;
  float iconScale;  // of the orb's box
};

constexpr uint32_t kSpeedColour = 0x43C463;  // the speed item's, also its streak's

// One colour per kind, far enough apart to tell at a glance, and an icon that says the effect.
constexpr ItemLook kLooks[] = {
    {ItemType::Heal, "item_heal", "heart", 0xFF4D6D, 0.52f},
    {ItemType::Freeze, "item_freeze", "snowflake", 0x29B6F6, 0.56f},
    {ItemType::AmmoRestore, "item_ammo", "ammo", 0xFF9800, 0.5f},
    {ItemType::Immortal, "item_immortal", "shield", 0xAB47BC, 0.52f},
    {ItemType::MoveSpeed, "item_speed", "lightning", kSpeedColour, 0.56f},
};

// Copies the parts of a library shape into `into`, scaled about the centre, as one silhouette in
// `color` (only the icon's fixed-colour highlights keep theirs), so it reads against the orb
// whatever the renderer's colour is. Without `outlined` the copies have none: at item size a
// dark outline round each stroke of an icon swallows it.
void AppendScaled(Shape& into, const Shape& from, float scale, Color color, Vector2 offset = {},
                  bool outlined = false) {
  for (const ShapePart& src : from.parts) {
    ShapePart p = src;
    for (Vector2& v : p.vertices) v = v * scale + offset;
    for (auto& loop : p.loops)
      for (Vector2& v : loop) v = v * scale + offset;
    if (!outlined) {
      p.loops.clear();
      p.outlineIsVertices = false;
    }
    if (!src.fixedColor) p.tint = color;
    p.fixedColor = true;
    into.parts.push_back(std::move(p));
  }
}

// A glossy bubble in the kind's colour with its icon in white: a soft outer halo, the orb, a
// lighter core, a shine on the upper left, then the icon.
Shape ItemShape(const ItemLook& look) {
  using namespace engine::shapes;
  const Color orb = Color::FromHex(look.orb);
  Shape s(look.shape);
  s.AddPolygon(Circ({}, 0.5f, 40), orb.WithAlpha(0.35f), false).fixedColor = true;
  s.AddPolygon(Circ({}, 0.42f, 40), orb, true).fixedColor = true;
  const Color core = Color::Lerp(orb, Color::white(), 0.3f);
  s.AddPolygon(Circ({0.0f, -0.03f}, 0.33f, 36), core, false).fixedColor = true;
  s.AddPolygon(Ellipse({-0.17f, 0.2f}, 0.11f, 0.07f, 16), Color(1, 1, 1, 0.7f), false).fixedColor = true;
  const Shape& icon = engine::ShapeLibrary::Get(look.icon);
  if (look.type == ItemType::AmmoRestore) {
    // A clip of three cartridges says "ammunition" better than one; outlined, they stay three.
    for (float dx : {-0.17f, 0.17f, 0.0f})
      AppendScaled(s, icon, look.iconScale, Color::white(), {dx, dx == 0.0f ? 0.03f : -0.03f}, true);
  } else {
    AppendScaled(s, icon, look.iconScale, Color::white());
  }
  return s;
}

void RegisterItemShapes() {
  for (const ItemLook& look : kLooks) engine::ShapeLibrary::Register(ItemShape(look));
  Shape marker("item_marker");
  marker.AddPolygon(engine::shapes::Circ({}, 0.5f, 32), Color(1, 1, 1, 0.4f), false);
  marker.AddPolygon(engine::shapes::Star(4, 0.42f, 0.14f), Color::white(), true);
  engine::ShapeLibrary::Register(std::move(marker));
}

// Sparks thrown out in the item's colour when it is taken.
engine::ParticleSystem* PickUpBurst(Scene& scene, GameObject* parent) {
  auto* ps = scene.CreateGameObject("PickUpFX", parent)->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  ps->main.duration = 0.1f;
  ps->main.startLifetime = engine::MinMaxCurve(0.35f, 0.6f);
  ps->main.startSpeed = engine::MinMaxCurve(45.0f, 90.0f);
  ps->main.startSize = engine::MinMaxCurve(2.4f, 3.6f);
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = 64;
  ps->emission.rateOverTime = 0.0f;
  ps->emission.bursts = {engine::ParticleBurst{.time = 0.0f, .count = 30.0f}};
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = kItemRadius * 0.6f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = engine::MinMaxCurve::Linear(1.0f, 0.2f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  ps->renderer.glowWidth = 4.0f;
  ps->renderer.renderMode = engine::ParticleSystemRenderMode::Stretch;
  ps->renderer.velocityScale = 0.05f;
  return ps;
}

// The item's kind from its values; a bad value is reported and the item stays a heal.
ItemType ReadType(const Json& values) {
  try {
    return static_cast<ItemType>(
        engine::JsonReader(values, "item values", "item").IntIn("type", 0, 0, kItemTypeCount - 1));
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
    return ItemType::Heal;
  }
}

GameObject* TriggerObject(Scene& scene, const std::string& name, float radius) {
  GameObject* o = scene.CreateGameObject(name);
  o->SetLayer(engine::LayerMask::NameToLayer("Item"));
  auto* c = o->AddComponent<engine::CircleCollider2D>();
  c->SetRadius(radius);
  c->SetIsTrigger(true);
  return o;
}

engine::SpriteRenderer* Picture(Scene& scene, GameObject* parent, const std::string& shape, float size) {
  GameObject* o = scene.CreateGameObject("Picture", parent);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Sprite::Of(shape);
  r->size = Vector2::one() * size;
  r->glowWidth = 5.0f;
  r->outlineWidth = 1.8f;
  r->sortingOrder = 30;  // over grounds and weapons, under the fighters' health bars
  auto* fade = o->AddComponent<PhaseInEffect>();
  fade->_phaseInSpeed = 1.0f;
  return r;
}

GameObject* BuildInGameItem(Scene& scene, const Json& values) {
  Scene::BuildScope build(scene);
  GameObject* o = TriggerObject(scene, "InGameItem", kItemRadius);
  auto* item = o->AddComponent<InGameItem>();
  engine::SpriteRenderer* picture = Picture(scene, o, kLooks[0].shape, kItemSize);
  item->_renderer = picture;
  item->floatingNode = &picture->gameObject();
  for (const ItemLook& look : kLooks)
    item->typeWithSpritesData.push_back(
        {look.type, engine::Sprite::Of(look.shape, Color::FromHex(look.orb))});
  item->pickUpFX = PickUpBurst(scene, o);
  auto* sound = o->AddComponent<engine::AudioSource>();
  sound->SetClip(engine::AudioLibrary::Game().Find("pickup"));
  item->pickUpSound = sound;
  item->SetType(ReadType(values));
  return o;
}

GameObject* BuildSpawnItem(Scene& scene, const Json&) {
  Scene::BuildScope build(scene);
  GameObject* o = TriggerObject(scene, "SpawnItem", kMarkerSize * 0.5f);
  o->AddComponent<SpawnItem>();
  Picture(scene, o, "item_marker", kMarkerSize);
  return o;
}

// Glowing streaks in the speed item's colour left behind the fighter's body: they stay where
// they were born, so the faster the fighter runs the longer the streak.
GameObject* BuildSpeedUpTrail(Scene& scene, const Json&) {
  Scene::BuildScope build(scene);
  GameObject* o = scene.CreateGameObject("SpeedUpTrail");
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.looping = true;
  ps->main.startLifetime = engine::MinMaxCurve(0.4f, 0.6f);
  ps->main.startSpeed = engine::MinMaxCurve(0.0f, 4.0f);
  ps->main.startSize = engine::MinMaxCurve(3.2f, 4.6f);
  ps->main.startColor = Color::Lerp(Color::FromHex(kSpeedColour), Color::white(), 0.35f);
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = 160;
  ps->emission.rateOverTime = 70.0f;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps->shape.radius = 6.0f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = engine::MinMaxCurve::Linear(1.0f, 0.2f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0));
  ps->renderer.glowWidth = 6.0f;
  auto* trail = o->AddComponent<SpeedUpTrail>();
  trail->trail = ps;
  return o;
}

}  // namespace item_templates

void RegisterItemTemplates(engine::TemplateRegistry& registry) {
  using namespace item_templates;
  RegisterItemShapes();
  registry.Register(kInGameItemTemplate, BuildInGameItem, Json{{"type", 0}});
  registry.Register(kSpawnItemTemplate, BuildSpawnItem);
  registry.Register(kSpeedUpTrailTemplate, BuildSpeedUpTrail);
}

}  // namespace game
