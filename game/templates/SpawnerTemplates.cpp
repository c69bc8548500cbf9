#include "game/templates/SpawnerTemplates.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/match/AutoSpawnWeapon.h"
#include "game/match/EnemySpawnController.h"
#include "game/match/ItemSpawnController.h"
#include "game/match/PreSpawnEffect.h"
#include "game/match/WeaponSpawnerController.h"
#include "game/templates/ItemTemplates.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::JsonReader;
using engine::Scene;

namespace {

constexpr const char* kValuesFile = "map spawner values";

// Reads a spawner's values; a bad value is reported with its field and the spawner keeps its
// defaults, so one typo in a map file does not cost the level its spawner.
template <class F>
void ReadValues(const Json& values, const std::string& what, F read) {
  try {
    read(JsonReader(values, kValuesFile, what));
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
  }
}

GameObject* BuildEnemySpawner(Scene& scene, const Json& values) {
  GameObject* o = scene.CreateGameObject("EnemySpawner");
  auto* s = o->AddComponent<EnemySpawnController>();
  ReadValues(values, "enemy", [s](const JsonReader& r) {
    s->pushEventDie = r.Bool("pushEventDie", s->pushEventDie);
    s->preSpawnFX = r.String("preSpawnFX", s->preSpawnFX);
  });
  return o;
}

GameObject* BuildWeaponSpawner(Scene& scene, const Json& values) {
  GameObject* o = scene.CreateGameObject("WeaponSpawner");
  auto* s = o->AddComponent<WeaponSpawnerController>();
  ReadValues(values, "weapon",
             [s](const JsonReader& r) { s->preSpawnFX = r.String("preSpawnFX", s->preSpawnFX); });
  return o;
}

GameObject* BuildItemSpawner(Scene& scene, const Json& values) {
  GameObject* o = scene.CreateGameObject("ItemSpawner");
  auto* s = o->AddComponent<ItemSpawnController>();
  ReadValues(values, "item", [s](const JsonReader& r) {
    // Items come at most once a second: a delay of 0 would make one (and dissolve the oldest)
    // every frame.
    s->spawnDelay = r.FloatIn("spawnDelay", s->spawnDelay, 1.0f, 600.0f);
    s->itemPrefab = r.String("itemPrefab", s->itemPrefab);
    s->preSpawnFX = r.String("preSpawnFX", s->preSpawnFX);
  });
  return o;
}

GameObject* BuildWeaponStand(Scene& scene, const Json& values) {
  GameObject* o = scene.CreateGameObject("WeaponStand");
  auto* s = o->AddComponent<AutoSpawnWeapon>();
  ReadValues(values, "weaponStand", [s](const JsonReader& r) {
    s->weaponID = r.Int("weaponID", s->weaponID);
    s->spawnDelay = r.Float("spawnDelay", s->spawnDelay);
    s->distanceRespawn = r.Float("distanceRespawn", s->distanceRespawn);
    s->preSpawnFX = r.String("preSpawnFX", s->preSpawnFX);
  });
  return o;
}

// The announcement of a spawn: sparks drawn in from a ring onto the spot for nearly the whole
// wait, a glow that swells at the centre, and a pop outward as the thing appears. Sized to read
// on a phone: the ring is about as wide as a fighter.
GameObject* BuildPreSpawnFX(Scene& scene, const Json& values) {
  Color color = Color::white();
  ReadValues(values, "preSpawnFX", [&color](const JsonReader& r) { color = r.ColorValue("color", color); });
  const float wait = kPreSpawnSeconds;

  GameObject* o = scene.CreateGameObject("PreSpawnFX");
  auto* ring = o->AddComponent<engine::ParticleSystem>();
  ring->main.looping = false;
  ring->main.duration = wait - 0.3f;
  ring->main.startLifetime = 0.7f;
  // Negative speed: born on the rim, drawn in to the centre within their life.
  ring->main.startSpeed = engine::MinMaxCurve(-26.0f, -20.0f);
  ring->main.startSize = engine::MinMaxCurve(2.0f, 3.2f);
  ring->main.startColor = color;
  ring->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  ring->emission.rateOverTime = 45.0f;
  ring->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  ring->shape.radius = 16.0f;
  ring->shape.radiusThickness = 0.0f;
  ring->sizeOverLifetime.enabled = true;
  ring->sizeOverLifetime.size = engine::MinMaxCurve::Linear(1.0f, 0.3f);
  ring->colorOverLifetime.enabled = true;
  ring->colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 1, 0.2f), Color(1, 1, 1, 1));
  ring->renderer.glowWidth = 3.0f;
  ring->renderer.renderMode = engine::ParticleSystemRenderMode::Stretch;
  ring->renderer.velocityScale = 0.08f;

  GameObject* coreObj = scene.CreateGameObject("Glow", o);
  auto* core = coreObj->AddComponent<engine::ParticleSystem>();
  core->main.looping = false;
  core->main.duration = wait;
  core->main.startLifetime = 0.5f;
  core->main.startSpeed = 0.0f;
  core->main.startSize = engine::MinMaxCurve(4.0f, 7.0f);
  core->main.startColor = Color(color.r, color.g, color.b, 0.55f);
  core->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  core->emission.rateOverTime = 14.0f;
  core->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  core->shape.radius = 0.5f;
  core->sizeOverLifetime.enabled = true;
  core->sizeOverLifetime.size = engine::MinMaxCurve::Linear(0.6f, 1.2f);
  core->colorOverLifetime.enabled = true;
  core->colorOverLifetime.color = engine::Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
  core->renderer.glowWidth = 6.0f;

  // The pop as the spawn happens.
  GameObject* popObj = scene.CreateGameObject("Pop", o);
  auto* pop = popObj->AddComponent<engine::ParticleSystem>();
  pop->main.looping = false;
  pop->main.duration = wait;
  pop->main.startLifetime = 0.45f;
  pop->main.startSpeed = engine::MinMaxCurve(50.0f, 90.0f);
  pop->main.startSize = engine::MinMaxCurve(1.6f, 2.6f);
  pop->main.startColor = color;
  pop->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  pop->emission.rateOverTime = 0.0f;
  pop->emission.bursts = {engine::ParticleBurst{.time = wait - 0.05f, .count = 24.0f}};
  pop->shape.shapeType = engine::ParticleSystemShapeType::Circle;
  pop->shape.radius = 2.0f;
  pop->sizeOverLifetime.enabled = true;
  pop->renderer.glowWidth = 3.0f;

  // The whole effect goes once the pop has faded.
  scene.Destroy(o, wait + 0.6f);
  return o;
}

}  // namespace

void RegisterSpawnerTemplates(engine::TemplateRegistry& registry) {
  registry.Register("Spawner/Enemy", BuildEnemySpawner);
  registry.Register("Spawner/Weapon", BuildWeaponSpawner);
  registry.Register("Spawner/Item", BuildItemSpawner);
  registry.Register("Spawner/WeaponStand", BuildWeaponStand);
  registry.Register(kPreSpawnFxEnemy, BuildPreSpawnFX, Json{{"color", "#FF5A4E"}});
  registry.Register(kPreSpawnFxWeapon, BuildPreSpawnFX, Json{{"color", "#FFD54F"}});
  registry.Register(kPreSpawnFxItem, BuildPreSpawnFX, Json{{"color", "#4DD0E1"}});
  RegisterItemTemplates(registry);  // what the item spawner makes
}

void RegisterSpawnerTemplates() { RegisterSpawnerTemplates(engine::TemplateRegistry::Global()); }

}  // namespace game
