#include "game/templates/FighterStatusParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/TextPrompts.h"

namespace game::FighterStatusParts {

using engine::Color;
using engine::GameObject;
using engine::MinMaxCurve;
using engine::ParticleSystem;

namespace {

// An effect on the body that waits to be played. The body's up axis is its local +x, so the
// effect is turned to have its up axis match.
ParticleSystem* Effect(GameObject& body, const std::string& name, int sortingOrder) {
  GameObject* o = body.scene().CreateGameObject(name, &body);
  o->transform().SetLocalRotation(-90.0f);
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.looping = false;
  ps->main.maxParticles = 80;
  ps->emission.rateOverTime = 0.0f;
  ps->sortingOrder = sortingOrder;
  return ps;
}

// Rings that swell from the body and fade, a few at a time: a bubble that breathes around the
// fighter while nothing can hurt it. Local space, so the bubble rides along.
void Shield(ParticleSystem& ps) {
  ps.main.looping = true;
  ps.main.duration = 1.0f;
  ps.main.startLifetime = 0.9f;
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 27.0f;
  ps.main.startColor = Color::FromHex(0x8FE3FF, 0.85f);
  ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::Local;
  ps.emission.rateOverTime = 3.5f;
  ps.shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps.shape.radius = 0.01f;
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = MinMaxCurve::Linear(0.8f, 1.1f);
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color =
      engine::Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  ps.renderer.shape = "ring";
  ps.renderer.glowWidth = 5.0f;
}

// Snowflakes and shards thrown out of the body, slowing and falling as they melt away.
void Freeze(ParticleSystem& ps) {
  ps.main.duration = 0.2f;
  ps.main.startLifetime = MinMaxCurve(0.7f, 1.1f);
  ps.main.startSpeed = MinMaxCurve(25.0f, 55.0f);
  ps.main.startSize = MinMaxCurve(3.0f, 5.5f);
  ps.main.startRotation = MinMaxCurve(0.0f, 360.0f);
  ps.main.startColor = engine::MinMaxGradient(Color::FromHex(0xE1F5FE), Color::FromHex(0x81D4FA));
  ps.main.gravityModifier = 0.4f;
  ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps.emission.bursts = {engine::ParticleBurst{0.0f, 18.0f}};
  ps.shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ps.shape.radius = 5.0f;
  ps.limitVelocityOverLifetime.enabled = true;
  ps.limitVelocityOverLifetime.drag = 3.0f;
  ps.rotationOverLifetime.enabled = true;
  ps.rotationOverLifetime.angularVelocity = 120.0f;
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = MinMaxCurve::Linear(1.0f, 0.4f);
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  ps.renderer.shape = "snowflake";
  ps.renderer.glowWidth = 2.0f;
}

// Green crosses rising from around the body and fading out above it.
void Heal(ParticleSystem& ps) {
  ps.main.duration = 0.6f;
  ps.main.startLifetime = MinMaxCurve(0.8f, 1.2f);
  ps.main.startSpeed = MinMaxCurve(14.0f, 26.0f);
  ps.main.startSize = MinMaxCurve(3.0f, 5.0f);
  ps.main.startColor = engine::MinMaxGradient(Color::FromHex(0x69F0AE), Color::FromHex(0xB9F6CA));
  ps.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ps.emission.bursts = {engine::ParticleBurst{0.0f, 8.0f}, engine::ParticleBurst{0.3f, 6.0f}};
  ps.shape.shapeType = engine::ParticleSystemShapeType::Cone;
  ps.shape.angle = 35.0f;
  ps.shape.radius = 7.0f;
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = MinMaxCurve::Linear(0.6f, 1.0f);
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  ps.renderer.shape = "plus";
  ps.renderer.glowWidth = 3.0f;
}

}  // namespace

void BuildStatusEffects(SpiderParticle& particles, GameObject& body, int sortingOrder) {
  ParticleSystem* shield = Effect(body, "ShieldParticle", sortingOrder);
  Shield(*shield);
  ParticleSystem* freeze = Effect(body, "FreezeParticle", sortingOrder);
  Freeze(*freeze);
  ParticleSystem* heal = Effect(body, "HealParticle", sortingOrder);
  Heal(*heal);
  particles.shieldParticle = shield;
  particles.freezeParticle = freeze;
  particles.healParticle = heal;
}

TextPrompts* BuildMarker(GameObject& root, engine::Rigidbody2D& body, engine::SpriteRenderer* mainSprite,
                         SpiderHealthSystem* health, const engine::JsonReader& values, int sortingOrder) {
  engine::Scene& scene = root.scene();
  // Not under the body: the marker moves on its own, toward the body or the edge of the view.
  GameObject* marker = scene.CreateGameObject("TextPrompts", &root);
  auto* prompts = marker->AddComponent<TextPrompts>();
  prompts->followRigidbody = &body;
  prompts->mainSprite = mainSprite;
  prompts->spiderHealthSystem = health;
  prompts->offset = values.Vec2Within("offset", {0, 16}, 200.0f);
  prompts->textColor = values.ColorValue("textColor", Color::FromHex(0xFFE14D));
  GameObject* label = scene.CreateGameObject("Label", marker);
  auto* text = label->AddComponent<engine::TextMesh>();
  text->size = values.FloatIn("textSize", 9.0f, 1.0f, 60.0f);
  text->sortingOrder = sortingOrder;
  marker->transform().SetPosition(body.position() + prompts->offset);
  return prompts;
}

}  // namespace game::FighterStatusParts
