/*
 * Turns map definitions into JSON report lines and adds those lines up into totals. Run loads all
 * maps and styles, counts load errors as failures, then passes each definition to CheckMap, which
 * builds it in a scene of its own, lets one frame pass and inspects the result. Run reads its
 * totals back out of the "grounds", "spawns" and "problems" keys of each line, so renaming a key
 * in CheckMap breaks Run as well.
 */
#include "game/scenarios/MapCheck.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/DynamicBoxGround.h"
#include "game/arena/Map.h"
#include "game/arena/MapStyle.h"
#include "game/arena/WorldGround.h"
#include "game/scenarios/MapPocketCheck.h"
#include "game/templates/MapTemplate.h"

namespace game {

using engine::Json;

namespace {

// A group that is missing from the built map counts as 0 and is not reported as a problem.
int ChildCount(engine::GameObject& root, const char* name) {
  engine::GameObject* o = root.FindChild(name);
  return o ? o->transform().childCount() : 0;
}

void CheckInside(const MapDefinition& m, const SpawnerDefinition& s, const char* kind, Json& problems) {
  for (size_t i = 0; i < s.points.size(); ++i) {
    engine::Vector2 p = s.points[i];
    // A point exactly on an edge is inside: with boundsMax.x at 100, x = 100 passes and x = 100.5
    // is reported.
    if (p.x < m.boundsMin.x || p.y < m.boundsMin.y || p.x > m.boundsMax.x || p.y > m.boundsMax.y)
      problems.push_back(std::string(kind) + " spawn point " + std::to_string(i) +
                         " lies outside the bounds");
  }
}

}  // namespace

Json MapCheck::CheckMap(const MapDefinition& def) {
  Json line = {{"id", def.id}, {"name", def.name}, {"file", def.file}, {"easyMap", def.easyMap}};
  Json problems = Json::array();
  engine::Scene scene("Map check");
  engine::GameObject* root = MapTemplate::Build(scene, def);
  scene.Tick(1.0f / 60.0f);

  Json lengths = Json::array();
  auto grounds = root->GetComponentsInChildren<WorldGround>(true);
  for (WorldGround* g : grounds) {
    // Rounded to one decimal to keep the report readable: 12.34 becomes 123.4, then 123, then
    // 12.3.
    lengths.push_back(std::round(static_cast<double>(g->totalDistanceGround) * 10.0) / 10.0);
    // Box grounds are exempt from the path rule; any other ground with no paths is a problem.
    bool box = dynamic_cast<DynamicBoxGround*>(g) != nullptr;
    if (!box && g->paths.empty()) problems.push_back("ground \"" + g->name() + "\" has no ground path");
  }
  line["grounds"] = grounds.size();
  line["pathLengths"] = lengths;
  line["spawns"] = {{"player", ChildCount(*root, "PlayerSpawner")},
                    {"enemy", ChildCount(*root, "EnemySpawner")},
                    {"weapon", ChildCount(*root, "WeaponSpawner")},
                    {"item", ChildCount(*root, "ItemSpawner")},
                    {"weaponStands", ChildCount(*root, "WeaponStands")}};
  CheckInside(def, def.player, "player", problems);
  CheckInside(def, def.enemy, "enemy", problems);
  CheckInside(def, def.weapon, "weapon", problems);
  CheckInside(def, def.item, "item", problems);
  // The pocket search queries physics without naming a scene, so this scene's world has to be the
  // active one before Find runs.
  engine::PhysicsWorld::Of(scene).MakeActive();
  const std::vector<MapPocketCheck::Pocket> pockets =
      MapPocketCheck::Find(*root, def.boundsMin, def.boundsMax);
  for (const MapPocketCheck::Pocket& p : pockets)
    problems.push_back("a fighter can be trapped near (" + std::to_string(static_cast<int>(p.centre.x)) +
                       ", " + std::to_string(static_cast<int>(p.centre.y)) + ") with " + p.pose);
  line["pockets"] = pockets.size();
  line["problems"] = problems;
  return line;
}

Json MapCheck::Run(const std::function<void(const Json&)>& emit) {
  engine::Time::Reset();
  MapTemplate::EnsureRegistered();
  MapSet set = MapTemplate::LoadAll();
  Json errors = Json::array();
  for (const std::string& e : set.errors) {
    errors.push_back(e);
    emit({{"error", e}});
  }
  int styles = 0;
  try {
    // A ContentError leaves the style count at 0 and adds one failure; the maps are still checked.
    styles = static_cast<int>(MapStyle::LoadFolder(engine::Content::Path("styles"), "styles").size());
  } catch (const engine::ContentError& e) {
    errors.push_back(e.what());
    emit({{"error", e.what()}});
  }
  // Failures start at the number of load errors and grow by one per faulty map, however many
  // problems it has: two load errors and one map with three problems give 3.
  int grounds = 0, points = 0, failures = static_cast<int>(errors.size()), easy = 0;
  for (const MapDefinition& m : set.maps) {
    Json line = CheckMap(m);
    grounds += line["grounds"].get<int>();
    // Sums all five groups of the line, so weapon stands count as spawn points here too.
    for (const auto& [kind, count] : line["spawns"].items()) points += count.get<int>();
    if (!line["problems"].empty()) ++failures;
    if (m.easyMap) ++easy;
    emit(line);
  }
  return {{"maps", set.maps.size()}, {"easyMaps", easy},     {"styles", styles}, {"grounds", grounds},
          {"spawnPoints", points},   {"failures", failures}, {"errors", errors}, {"ok", failures == 0}};
}

}  // namespace game
