#include "game/templates/HazardTemplates.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/DeathZone.h"

namespace game::HazardTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Orange-white sparks thrown up from where something fell in.
engine::ParticleSystem* Sizzle(engine::Scene& scene, GameObject* zone) {
  auto* ps = scene.CreateGameObject("Sizzle", zone)->AddComponent<engine::ParticleSystem>();
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = engine::MinMaxCurve(0.4f, 0.9f);
  ps->main.startSpeed = engine::MinMaxCurve(20.0f, 60.0f);
  ps->main.startSize = engine::MinMaxCurve(1.0f, 2.4f);
  ps->main.startColor = Color(1.0f, 0.6f, 0.2f, 1.0f);
  ps->main.gravityModifier = 0.6f;
  ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps->main.maxParticles = 400;
  ps->emission.rateOverTime = 0.0f;
  ps->shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps->shape.angle = 35.0f;
  ps->shape.radius = 4.0f;
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 0.8f, 1), Color(1, 0.3f, 0.1f, 0));
  ps->renderer.glowWidth = 3.0f;
  return ps;
}

GameObject* FromValues(engine::Scene& scene, const engine::Json& values) {
  Vector2 size{600.0f, 60.0f};
  if (values.contains("size") && values["size"].is_array() && values["size"].size() == 2 &&
      values["size"][0].is_number() && values["size"][1].is_number())
    size = {values["size"][0].get<float>(), values["size"][1].get<float>()};
  const float upSpeed = values.value("upSpeed", 0.0f);
  return BuildDeathZone(scene, nullptr, {}, size, upSpeed);
}

}  // namespace

GameObject* BuildDeathZone(engine::Scene& scene, GameObject* parent, Vector2 position, Vector2 size,
                           float upSpeed) {
  engine::Scene::BuildScope build(scene);
  GameObject* o = scene.CreateGameObject("DeathZone", parent);
  o->transform().SetPosition(position);
  o->SetLayer(engine::LayerMask::NameToLayer("Hazard"));
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  auto* zone = o->AddComponent<DeathZone>();
  zone->upSpeed = upSpeed;
  zone->sizzleParticleSystem = Sizzle(scene, o);
  auto* sound = o->AddComponent<engine::AudioSource>();
  sound->SetClip(engine::AudioLibrary::Game().Find("sizzle"));
  sound->SetLoop(true);
  sound->SetVolume(0.0f);
  zone->sizzleSound = sound;
  return o;
}

void Register(engine::TemplateRegistry& registry) {
  registry.Register(kDeathZone, FromValues, engine::Json::object());
}

}  // namespace game::HazardTemplates
