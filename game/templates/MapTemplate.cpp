/*
 * Turns map JSON into registered templates and builds the scene tree of a map from them.
 * RegisterAll loads the map folders and calls Register for each map, which stores the raw JSON
 * under a name from TemplateName. Instantiating that template runs BuildFromValues, which parses
 * the JSON again and passes the definition to Build. Build then hangs bounds, grounds, spawners,
 * stands, hazards and a floor zone under one root. Spawner and hazard templates are looked up at
 * that moment, in the scene's registry.
 */
#include "game/templates/MapTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "game/arena/LevelBounds.h"
#include "game/arena/Map.h"
#include "game/arena/PlayerSpawnController.h"
#include "game/arena/SpawnPointMarker.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/MapGroundBuilder.h"

namespace game::MapTemplate {

using engine::Color;
using engine::GameObject;
using engine::Json;
using engine::Scene;
using engine::Vector2;

namespace {

GameObject* Child(Scene& scene, GameObject* parent, const std::string& name, Vector2 local) {
  GameObject* o = scene.CreateGameObject(name, parent);
  o->transform().SetLocalPosition(local);
  return o;
}

void AddMarker(GameObject* point, Color color) { point->AddComponent<SpawnPointMarker>()->color = color; }

// A spawner object: built from its template when one is registered (the spawner components
// come from there), else a plain holder; the spawn points become its children either way.
GameObject* Spawner(Scene& scene, GameObject* map, const std::string& name, const std::string& templateName,
                    const SpawnerDefinition& def, const Color* marker) {
  GameObject* s = nullptr;
  if (scene.templates().Has(templateName)) s = scene.Instantiate(templateName, def.values, {}, 0.0f, map);
  // Also true when the template exists but gave no object, so the plain holder covers both cases.
  bool holderOnly = s == nullptr;
  if (!s) s = scene.CreateGameObject(name, map);
  // Both ways end with the same name, whatever the template called its object.
  s->name = name;
  for (size_t i = 0; i < def.points.size(); ++i) {
    // Points are local to the spawner, which sits at the map's origin.
    GameObject* p = Child(scene, s, "Point " + std::to_string(i), def.points[i]);
    if (marker) AddMarker(p, *marker);
  }
  // A real spawner hides its markers when it becomes active; a bare holder does it here.
  if (holderOnly) SpawnPointMarker::ShowAllIn(*s, false);
  return s;
}

void BuildSpawners(Scene& scene, GameObject* root, const MapDefinition& m) {
  const Color player = Color::FromHex(0x66BB6A), enemy = Color::FromHex(0xEF5350),
              weapon = Color::FromHex(0xFFCA28);
  // The player spawner is put together here and does not go through a template as the three below
  // do.
  GameObject* ps = scene.CreateGameObject("PlayerSpawner", root);
  ps->AddComponent<PlayerSpawnController>();
  for (size_t i = 0; i < m.player.points.size(); ++i)
    AddMarker(Child(scene, ps, "Point " + std::to_string(i), m.player.points[i]), player);

  Spawner(scene, root, "EnemySpawner", "Spawner/Enemy", m.enemy, &enemy);
  Spawner(scene, root, "WeaponSpawner", "Spawner/Weapon", m.weapon, &weapon);
  // Item points carry no marker: items are made as children of their spawner, which does not
  // hide sprites.
  Spawner(scene, root, "ItemSpawner", "Spawner/Item", m.item, nullptr);
  // Without a primary point of its own the map uses the first weapon point. The fallback is
  // evaluated even when it is not needed, so the weapon list must hold at least one point.
  Vector2 primary = m.weaponPrimary.value_or(m.weapon.points.front());
  Child(scene, root, "WeaponPrimary", primary);
}

void BuildStands(Scene& scene, GameObject* root, const MapDefinition& m) {
  GameObject* stands = scene.CreateGameObject("WeaponStands", root);
  for (size_t i = 0; i < m.weaponStands.size(); ++i) {
    const WeaponStandDefinition& w = m.weaponStands[i];
    Json values = {
        {"weaponID", w.weaponID}, {"spawnDelay", w.spawnDelay}, {"distanceRespawn", w.distanceRespawn}};
    GameObject* s = nullptr;
    if (scene.templates().Has("Spawner/WeaponStand"))
      s = scene.Instantiate("Spawner/WeaponStand", values, w.position, 0.0f, stands);
    if (!s) s = Child(scene, stands, "", w.position);
    s->name = "WeaponStand " + std::to_string(i);
    AddMarker(s, Color::FromHex(0xFFA726));
    // The stand's marker is switched off at once, whether the stand came from a template or is a
    // plain child.
    s->GetComponent<SpawnPointMarker>()->SetEnabled(false);
  }
  // These children are bare positions; the weapon's ID is carried in the name.
  GameObject* placed = scene.CreateGameObject("PlacedWeapons", root);
  for (const PlacedWeaponDefinition& w : m.placedWeapons)
    Child(scene, placed, "PlacedWeapon " + std::to_string(w.weaponID), w.position);
}

constexpr float kFloorZoneDrop = 60.0f;  // below the bounds' lower edge
constexpr float kFloorZoneDepth = 80.0f;
constexpr float kFloorZoneOverhang = 400.0f;  // on each side

void BuildHazards(Scene& scene, GameObject* root, const MapDefinition& m) {
  GameObject* hazards = scene.CreateGameObject("Hazards", root);
  for (const Json& h : m.hazards) {
    // The definition supplies the template name and placement, while the template itself receives
    // the raw entry as its values.
    const HazardDefinition def = HazardDefinition::Read(engine::JsonReader(h, m.file, "hazards"));
    if (!scene.templates().Has(def.templateName)) {
      engine::Log::Warn(m.file + ": hazard template \"" + def.templateName + "\" is not registered; left out");
      // One unregistered hazard is skipped and the rest of the map is still built.
      continue;
    }
    scene.Instantiate(def.templateName, h, def.position, def.rotation, hazards);
  }
}

// Whatever falls out of the playable area dissolves in a death zone a little below it, wider
// than the arena, unless the map places its own still one (a rising zone moves on and is no
// floor).
void BuildFloorZone(Scene& scene, GameObject* root, const MapDefinition& m) {
  // A missing "upSpeed" counts as 0, so such a death zone is a still one and replaces the floor
  // zone.
  for (const Json& h : m.hazards)
    if (h.value("template", "") == HazardTemplates::kDeathZone && h.value("upSpeed", 0.0f) == 0.0f) return;
  const float width = m.boundsMax.x - m.boundsMin.x + 2.0f * kFloorZoneOverhang;
  // The zone is placed by its centre, hence the half depth. With bounds from x -100 to 100 and a
  // lower edge at -50, it is 1000 wide, centred at (0, -150), and its top lies at -110, 60 below
  // the edge.
  const Vector2 centre{(m.boundsMin.x + m.boundsMax.x) * 0.5f,
                       m.boundsMin.y - kFloorZoneDrop - kFloorZoneDepth * 0.5f};
  HazardTemplates::BuildDeathZone(scene, root, centre, {width, kFloorZoneDepth}, 0.0f)->name = "FloorZone";
}

}  // namespace

std::string TemplateName(const MapDefinition& map) {
  // With no slash in the path, npos + 1 wraps to 0 and the whole string is kept.
  std::string base = map.file.substr(map.file.find_last_of('/') + 1);
  if (map.file.find("/modes/") != std::string::npos) {
    // Mode maps are named after their file: modes/training.json -> Map/Training.
    std::string stem = base.substr(0, base.find('.'));
    // The cast matters because toupper is undefined for negative char values.
    if (!stem.empty()) stem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[0])));
    return "Map/" + stem;
  }
  return "Map/" + std::to_string(map.id);
}

GameObject* Build(Scene& scene, const MapDefinition& m) {
  Scene::BuildScope build(scene);
  GameObject* root = scene.CreateGameObject("Map " + std::to_string(m.id));
  Map* map = root->AddComponent<Map>();
  map->id = m.id;
  map->easyMap = m.easyMap;
  map->test = m.test;

  GameObject* boundsObj = scene.CreateGameObject("LevelBounds", root);
  auto* bounds = boundsObj->AddComponent<LevelBounds>();
  // The bounds are two child objects, so LevelBounds gets its corners as objects and not as
  // numbers.
  bounds->min = Child(scene, boundsObj, "Min", m.boundsMin);
  bounds->max = Child(scene, boundsObj, "Max", m.boundsMax);

  GameObject* grounds = scene.CreateGameObject("Grounds", root);
  for (size_t i = 0; i < m.grounds.size(); ++i)
    MapGroundBuilder::Build(scene, grounds, m.grounds[i], static_cast<int>(i));
  BuildSpawners(scene, root, m);
  BuildStands(scene, root, m);
  BuildHazards(scene, root, m);
  BuildFloorZone(scene, root, m);
  return root;
}

GameObject* BuildFromValues(Scene& scene, const Json& values) {
  // Register put the path under "_file", so a definition parsed at build time is read with the
  // same file name as at registration.
  std::string file = values.value("_file", std::string("map"));
  return Build(scene, MapDefinition::FromJson(values, file));
}

std::string Register(engine::TemplateRegistry& registry, const Json& json, const std::string& file) {
  // Parsed here for the template name; the registry gets a copy of the JSON with "_file" added, as
  // the caller's is const.
  MapDefinition m = MapDefinition::FromJson(json, file);
  Json values = json;
  values["_file"] = file;
  std::string name = TemplateName(m);
  registry.Register(name, BuildFromValues, values);
  return name;
}

MapSet LoadAll() {
  MapSet set;
  set.AddFolder(engine::Content::Path("maps"), "maps");
  set.AddFolder(engine::Content::Path("maps/modes"), "maps/modes");
  return set;
}

void EnsureRegistered() {
  auto& registry = engine::TemplateRegistry::Global();
  // "Map/0" stands for the whole set: once it is registered nothing is loaded again. This relies
  // on a map with id 0 outside the modes folder; without one, each call would load everything
  // anew.
  if (!registry.Has("Map/0")) RegisterAll(registry);
}

MapSet RegisterAll(engine::TemplateRegistry& registry) {
  // The death zone stands in for all hazard templates, so they are not registered twice.
  if (!registry.Has(HazardTemplates::kDeathZone)) HazardTemplates::Register(registry);
  MapSet set = LoadAll();
  for (const MapDefinition& m : set.maps) {
    // The set holds parsed definitions, but a template needs the raw JSON, so each file is read
    // again.
    Json json = engine::Content::LoadJson(engine::Content::Path(m.file));
    Register(registry, json, m.file);
  }
  // Load errors are logged after the maps in the set are registered, and stay in the returned set
  // for the caller.
  for (const std::string& e : set.errors) engine::Log::Error(e);
  return set;
}

}  // namespace game::MapTemplate
