#include "game/templates/FighterHandParts.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighter/ArrowDirection.h"
#include "game/fighter/PickUpVacuum.h"
#include "game/fighter/SpiderController.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::JsonReader;
using engine::Vector2;

namespace {

struct SuctionLook {
  Color color;
  float speed;     // units/s of a streak
  float lifetime;  // seconds
  float size;      // world units across
  float spread;    // cone half angle, degrees
  float glow;      // halo width, pixels at 720p
};

/// An effect that only emits on demand: streaks stretched along their flight, fading and
/// thinning out, left in the world where they were emitted.
engine::ParticleSystem* Suction(GameObject& body, const std::string& name, const SuctionLook& look) {
  GameObject* o = body.scene().CreateGameObject(name, &body);
  // The body's up axis is its local +x; turned so the effect's up axis is the body's.
  o->transform().SetLocalRotation(-90.0f);
  auto* ps = o->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.startSpeed = engine::MinMaxCurve(look.speed * 0.7f, look.speed);
  ps->main.startLifetime = engine::MinMaxCurve(look.lifetime * 0.7f, look.lifetime);
  ps->main.startSize = engine::MinMaxCurve(look.size * 0.6f, look.size);
  ps->main.startColor = look.color;
  ps->main.maxParticles = 400;
  ps->emission.rateOverTime = 0.0f;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps->shape.radius = look.size;
  ps->shape.angle = look.spread;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::Between(Color::white(), Color(1, 1, 1, 0));
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = engine::MinMaxCurve::Linear(1.0f, 0.3f);
  ps->renderer.renderMode = engine::ParticleSystemRenderMode::Stretch;
  ps->renderer.lengthScale = 1.0f;
  ps->renderer.velocityScale = 0.05f;
  ps->renderer.glowWidth = look.glow;
  ps->sortingOrder = 30;
  return ps;
}

}  // namespace

void BuildFighterVacuum(PickUpVacuum& vacuum, GameObject& body, const JsonReader& v) {
  vacuum.vacuumForce = v.Float("vacuumForce");
  vacuum.pickupLayerMask = engine::LayerMask::FromJson(v, "pickupLayers");
  const Color small = v.ColorValue("color", Color(0.62f, 0.95f, 1.0f, 0.9f));
  const Color large = v.ColorValue("recallColor", Color(0.9f, 1.0f, 1.0f, 1.0f));
  vacuum.vacuumPsSmall = Suction(body, "VacuumPsSmall", {small, 55.0f, 0.3f, 1.1f, 10.0f, 0.0f});
  vacuum.vacuumPs = Suction(body, "VacuumPs", {large, 90.0f, 0.45f, 2.0f, 14.0f, 3.0f});
  // On the vacuum's own object, so the loop ends with it (the hand goes when the fighter dies).
  auto* sound = vacuum.gameObject().AddComponent<engine::AudioSource>();
  sound->SetLoop(true);
  sound->Configure(v.Object("sound"), engine::AudioLibrary::Game());
  vacuum.vacuumSound = sound;
}

void BuildFighterArrow(SpiderController& controller, GameObject& body, const JsonReader& v,
                       int sortingOrder) {
  engine::Scene& scene = body.scene();
  GameObject* root = scene.CreateGameObject("ArrowDirection", &body);
  GameObject* pivot = scene.CreateGameObject("Arrow", root);
  GameObject* picture = scene.CreateGameObject("ArrowSprite", pivot);
  picture->transform().SetLocalPosition({v.Float("distance"), 0.0f});
  auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Sprite::Of("arrow");
  sprite->size = v.Vec2("size");
  sprite->color = v.ColorValue("color", Color(1, 1, 1, 0.8f));
  sprite->outlineWidth = 0.3f;
  sprite->sortingOrder = sortingOrder;
  auto* arrow = root->AddComponent<ArrowDirection>();
  arrow->arrow = pivot;
  arrow->_spiderController = &controller;
  root->SetActive(false);
  controller._arrowDirection = root;
}

}  // namespace game
