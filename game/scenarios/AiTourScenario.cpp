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
#include "game/scenarios/AiScenarioKit.h"
#include "game/scenarios/FighterTrack.h"
#include "game/templates/MapTemplate.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kReach = 20.0f;  // units from the target that count as there

// Where a fighter stands on top of a ground piece: above the middle of its highest stretch.
Vector2 TopOf(const WorldGround& ground) {
  const engine::Bounds2D b = ground.col->bounds();
  const Vector2 above{b.center().x, b.max.y + 200.0f};
  return ground.col->ClosestPoint(above) + Vector2{0.0f, 8.0f};
}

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
      if (!fighter || fighter->IsDead()) {
        fell = true;
        break;
      }
      if (Vector2::Distance(fighter->GetPosition(), target) < kReach && fighter->IsGrounded()) {
        reached = true;
        break;
      }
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
    if (fighter && !reached && !fell) line["endedAt"] = AiScenarioKit::Point(fighter->GetPosition());
    return line;
  }
};

Json TourMap(engine::ScenarioContext& ctx, int mapId, int level, float limit) {
  Tour tour;
  tour.mapId = mapId;
  tour.level = level;
  tour.limit = limit;
  std::string error;
  if (!AiScenarioKit::Prepare(tour.scene, &error)) return {{"map", mapId}, {"error", error}};
  tour.map = AiScenarioKit::BuildMap(tour.scene, mapId);
  if (!tour.map || !tour.Respawn()) return {{"map", mapId}, {"error", "no arena or fighter"}};
  const WorldGround* start = tour.fighter->GetStandingGround();
  std::vector<WorldGround*> grounds = tour.scene.FindObjectsOfType<WorldGround>();
  int tried = 0, reached = 0, stuck = 0, fell = 0;
  for (WorldGround* g : grounds) {
    if (g == start || !g->col) continue;
    Json line = tour.Visit(TopOf(*g));
    line["map"] = mapId;
    line["ground"] = g->gameObject().name;
    ctx.Emit(line);
    ++tried;
    reached += line.value("reached", false) ? 1 : 0;
    fell += line.value("fell", false) ? 1 : 0;
    stuck += line["stuckAt"].is_null() ? 0 : 1;
  }
  return {{"map", mapId}, {"targets", tried}, {"reached", reached}, {"fell", fell}, {"stuck", stuck}};
}

}  // namespace

Json AiTour(engine::ScenarioContext& ctx) {
  const Json& o = ctx.options();
  const int level = o.contains("level") ? o["level"].get<int>() : 50;
  const float limit = ctx.SecondsOr(20.0f);
  std::string error;
  if (!AiScenarioKit::Prepare(ctx.scene(), &error)) return {{"ok", false}, {"error", error}};
  std::vector<int> ids;
  for (const MapDefinition& m : MapTemplate::LoadAll().maps) ids.push_back(m.id);
  if (o.contains("map")) ids = {o["map"].get<int>()};
  Json maps = Json::array();
  int tried = 0, reached = 0, stuck = 0, fell = 0;
  bool allToured = !ids.empty();
  for (int id : ids) {
    Json m = TourMap(ctx, id, level, limit);
    ctx.Emit(m);
    allToured = allToured && !m.contains("error") && m.value("targets", 0) > 0;
    tried += m.value("targets", 0);
    reached += m.value("reached", 0);
    stuck += m.value("stuck", 0);
    fell += m.value("fell", 0);
    maps.push_back(m);
  }
  return {{"ok", allToured}, {"maps", maps},          {"targets", tried}, {"reached", reached},
          {"fell", fell},    {"stuckTargets", stuck}, {"level", level}};
}

}  // namespace game
