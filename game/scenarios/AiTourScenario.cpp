/*
 * Sends a computer fighter to a list of targets on each map and counts how many it reaches. Both
 * public scenarios go through Run, which collects the map ids, has TourMap do one map at a time
 * and adds up the results. TourMap builds the arena in a scene of its own, lists ground tops or
 * pick-up points and visits them in turn. The same fighter goes on from where its last trip ended
 * and is replaced only when it is gone or dead.
 */
#include "game/scenarios/AiTourScenario.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/Map.h"
#include "game/arena/WorldGround.h"
#include "game/fighter/SpiderController.h"
#include "game/match/ItemSpawnController.h"
#include "game/match/WeaponSpawnerController.h"
#include "game/scenarios/AiScenarioKit.h"
#include "game/scenarios/FighterTrack.h"
#include "game/templates/MapTemplate.h"
#include "game/templates/SpawnerTemplates.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {

// The tick length and the unit in which a trip is timed; a limit of 20 seconds is about 1200
// frames.
constexpr float kStep = 1.0f / 60.0f;
constexpr float kReach = 20.0f;  // units from the target that count as there

// Where a fighter stands on top of a ground piece: above the middle of its highest stretch.
Vector2 TopOf(const WorldGround& ground) {
  const engine::Bounds2D b = ground.col->bounds();
  // The probe starts 200 units above the collider, so the closest point lies on its upper side.
  // For a flat box whose top is at y 40 the probe is at 240, the closest point at 40 and the
  // result at 48.
  const Vector2 above{b.center().x, b.max.y + 200.0f};
  return ground.col->ClosestPoint(above) + Vector2{0.0f, 8.0f};
}

// One map's tour. It owns the scene, and map and fighter point into it, so they are not to be used
// after the Tour is gone. The map must be set before Respawn or Visit is called.
struct Tour {
  engine::Scene scene;
  int mapId = 0;
  int level = 50;
  float limit = 20.0f;
  Map* map = nullptr;
  SpiderController* fighter = nullptr;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, kStep);
  }
  bool Respawn() {
    fighter = AiScenarioKit::MakeFighter(scene, map->GetPlayerSpawnPosition(), level);
    // One second of frames lets the new fighter settle before a trip is timed or its standing
    // ground is asked for.
    Frames(60);
    return fighter != nullptr;
  }
  // Sends the fighter to `target`; the result line.
  Json Visit(Vector2 target) {
    if ((!fighter || fighter->IsDead()) && !Respawn()) return {{"error", "no fighter"}};
    FighterTrack track(fighter);
    const Vector2 from = fighter->GetPosition();
    float t = 0.0f;
    bool reached = false, fell = false;
    for (; t < limit; t += kStep) {
      // Tested before the distance, so a fighter that dies close to the target does not count as
      // having arrived. Any death on the way is reported as "fell", whatever caused it.
      if (!fighter || fighter->IsDead()) {
        fell = true;
        break;
      }
      // Being near is not enough: a fighter that jumps past within 20 units has not arrived until
      // it is grounded there.
      if (Vector2::Distance(fighter->GetPosition(), target) < kReach && fighter->IsGrounded()) {
        reached = true;
        break;
      }
      // The order is given again before each frame. A fighter without a planner stays without
      // orders and uses up the time limit.
      if (auto* planner = fighter->GetComponentInChildren<SpiderMoveHelper>())
        planner->MoveToTarget(target, 0.0f);
      Frames(1);
      track.Step(kStep);
    }
    Json line = {{"from", AiScenarioKit::Point(from)},
                 {"to", AiScenarioKit::Point(target)},
                 {"reached", reached},
                 {"seconds", t},
                 {"fell", fell},
                 {"stuckAt", track.stuckAt()},
                 {"stuckSeconds", track.stuckSeconds()},
                 {"jumps", track.jumps()}};
    // Written only when the time ran out, to show how far the fighter got; an arrival or a death
    // has its own flag.
    if (fighter && !reached && !fell) line["endedAt"] = AiScenarioKit::Point(fighter->GetPosition());
    return line;
  }
};

struct Target {
  std::string name;
  Vector2 position;
};

// The top of every ground piece but the one the fighter starts on.
std::vector<Target> GroundTops(engine::Scene& scene, const WorldGround* start) {
  std::vector<Target> out;
  // Pieces without a collider are left out because TopOf reads it. A null start excludes nothing,
  // so then each piece with a collider is a target.
  for (WorldGround* g : scene.FindObjectsOfType<WorldGround>())
    if (g != start && g->col) out.push_back({g->gameObject().name, TopOf(*g)});
  return out;
}

// Every place a pick-up appears: the weapon spawner's points and the player's weapon spot,
// and the item spawner's points. A point no fighter reaches holds a weapon or item nobody gets.
std::vector<Target> PickUpPoints(Map& map) {
  std::vector<Target> out;
  auto addChildren = [&out](engine::GameObject& spawner, const char* kind) {
    // Numbering starts at 0 for each spawner, so two weapon spawners on one map would both have a
    // "weapon 0".
    int i = 0;
    for (engine::Transform* child : spawner.transform().children())
      out.push_back({std::string(kind) + " " + std::to_string(i++), child->position()});
  };
  // Spawners may be switched off until a fight starts; their points are there all the same.
  for (auto* w : map.gameObject().GetComponentsInChildren<WeaponSpawnerController>(true))
    addChildren(w->gameObject(), "weapon");
  // Here the object itself is the spot, unlike the spawners, whose children are the points.
  if (engine::GameObject* spot = map.gameObject().FindChild("WeaponPrimary"))
    out.push_back({"weapon primary", spot->transform().position()});
  for (auto* it : map.gameObject().GetComponentsInChildren<ItemSpawnController>(true))
    addChildren(it->gameObject(), "item");
  return out;
}

Json TourMap(engine::ScenarioContext& ctx, int mapId, int level, float limit, bool pickUps) {
  Tour tour;
  tour.mapId = mapId;
  tour.level = level;
  tour.limit = limit;
  std::string error;
  if (!AiScenarioKit::Prepare(tour.scene, &error)) return {{"map", mapId}, {"error", error}};
  tour.map = AiScenarioKit::BuildMap(tour.scene, mapId);
  if (!tour.map || !tour.Respawn()) return {{"map", mapId}, {"error", "no arena or fighter"}};
  // The standing ground is read after Respawn has run its frames, when the fighter has had time to
  // land; the piece under it is then left out of the targets.
  const std::vector<Target> targets = pickUps ? PickUpPoints(*tour.map)
                                              : GroundTops(tour.scene, tour.fighter->GetStandingGround());
  int tried = 0, reached = 0, stuck = 0, fell = 0;
  for (const Target& target : targets) {
    Json line = tour.Visit(target.position);
    line["map"] = mapId;
    line[pickUps ? "point" : "ground"] = target.name;
    ctx.Emit(line);
    // A visit that could not get a fighter still counts as tried, but adds nothing to the other
    // totals.
    ++tried;
    reached += line.value("reached", false) ? 1 : 0;
    fell += line.value("fell", false) ? 1 : 0;
    // The lookup gives null when the trip recorded no stuck place, and also when an error line
    // lacks the key.
    stuck += line["stuckAt"].is_null() ? 0 : 1;
  }
  return {{"map", mapId}, {"targets", tried}, {"reached", reached}, {"fell", fell}, {"stuck", stuck}};
}

}  // namespace

namespace {

Json Run(engine::ScenarioContext& ctx, bool pickUps) {
  const Json& o = ctx.options();
  const int level = o.contains("level") ? o["level"].get<int>() : 50;
  const float limit = ctx.SecondsOr(20.0f);
  std::string error;
  // Content that does not load is reported once here, before any map is tried; each tour prepares
  // its own scene again later.
  if (!AiScenarioKit::Prepare(ctx.scene(), &error)) return {{"ok", false}, {"error", error}};
  // The maps make their spawners (whose children are the pick-up points) from these templates.
  if (pickUps) RegisterSpawnerTemplates();
  std::vector<int> ids;
  for (const MapDefinition& m : MapTemplate::LoadAll().maps) ids.push_back(m.id);
  // A single requested id replaces the whole list, whether or not the loaded maps contain it; an
  // unknown one shows up as an error in its own map result.
  if (o.contains("map")) ids = {o["map"].get<int>()};
  Json maps = Json::array();
  int tried = 0, reached = 0, stuck = 0, fell = 0;
  // Tells whether each map could be toured and had at least one target, not how well the fighter
  // did: 3 targets reached out of 10 is still ok. An empty list of maps is not ok.
  bool allToured = !ids.empty();
  for (int id : ids) {
    Json m = TourMap(ctx, id, level, limit, pickUps);
    ctx.Emit(m);
    allToured = allToured && !m.contains("error") && m.value("targets", 0) > 0;
    tried += m.value("targets", 0);
    reached += m.value("reached", 0);
    stuck += m.value("stuck", 0);
    fell += m.value("fell", 0);
    maps.push_back(m);
  }
  return {{"ok", allToured}, {"maps", maps},          {"targets", tried}, {"reached", reached},
          {"fell", fell},    {"stuckTargets", stuck}, {"level", level},
          {"targetKind", pickUps ? "pickups" : "grounds"}};
}

}  // namespace

Json AiTour(engine::ScenarioContext& ctx) { return Run(ctx, false); }

Json PickUpTour(engine::ScenarioContext& ctx) { return Run(ctx, true); }

}  // namespace game
