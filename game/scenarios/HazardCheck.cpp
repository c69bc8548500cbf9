/*
 * Puts a fighter through one arena hazard after another and judges from its position, health and
 * events whether the hazard did its work. A Trial object empties the shared scene and builds
 * floor, camera and fighter, so the trials must run one at a time and leave nothing behind for the
 * next. Each trial function places its hazard, runs a fixed number of frames with a watcher and
 * returns a JSON line with an "ok". RunHazardCheck joins those lines and adds the result of the
 * "item-check" scenario when that is registered.
 */
#include "game/scenarios/HazardCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/arena/DeathZone.h"
#include "game/arena/LaserTurret.h"
#include "game/arena/PhysicsObstacle.h"
#include "game/arena/PortalController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/HazardTemplates.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {

// Keeps one decimal: 12.34 becomes 123.4, then 123, then 12.3.
float Round1(float v) { return std::round(v * 10.0f) / 10.0f; }
Json Point(Vector2 p) { return Json::array({Round1(p.x), Round1(p.y)}); }

// One hazard's trial: a fresh scene with a floor (top at y = 0), a camera on the spot and one
// fighter at `feet`.
class Trial {
 public:
  // Clearing comes first, since the scene is shared and still holds the last trial's objects. Time
  // scale and fixed step are put back as well, because they are global and a change made during an
  // earlier trial would otherwise carry over.
  Trial(engine::ScenarioContext& ctx, ScenarioShots& shots, Vector2 feet, Vector2 view)
      : ctx_(ctx), shots_(shots), scene_(ctx.scene()) {
    scene_.Clear();
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(engine::Time::kDefaultFixedDeltaTime);
    FighterSandbox::AddFloor(scene_, 900.0f);
    AddSandboxCamera(scene_, view, 150.0f, nullptr);
    fighter_ = FighterSandbox::SpawnFighter(scene_, feet);
    if (fighter_) fighter_->RestoreHealth(100);
    ctx_.Step(30);  // settle on the floor
  }

  engine::Scene& scene() { return scene_; }
  SpiderController* fighter() { return fighter_.get(); }
  // Looked up on each call rather than stored, so a fighter that has been removed gives null;
  // position() then falls back to the origin and health() to 0.
  SpiderHealthSystem* body() { return fighter_ && fighter_->health ? fighter_->health.get() : nullptr; }
  Vector2 position() { return body() ? body()->transform().position() : Vector2{}; }
  float health() { return body() ? body()->CurrentHealth() : 0.0f; }
  // The same JSON names the template and carries its settings, so keys such as "exit" or "upSpeed"
  // travel along with it. "template" is required; without "position" the hazard goes to the
  // origin, and without "rotation" it is not turned.
  engine::GameObject* Place(const Json& hazard) {
    Vector2 at{};
    if (hazard.contains("position")) at = {hazard["position"][0].get<float>(), hazard["position"][1].get<float>()};
    return scene_.Instantiate(hazard["template"].get<std::string>(), hazard, at, hazard.value("rotation", 0.0f));
  }
  // Runs `frames` frames, calling `watch` after each.
  void Run(int frames, const std::function<void()>& watch = {}) {
    for (int i = 0; i < frames; ++i) {
      ctx_.Step(1);
      if (watch) watch();
    }
  }
  void Shot(const std::string& name) { shots_(name); }

 private:
  engine::ScenarioContext& ctx_;
  ScenarioShots& shots_;
  engine::Scene& scene_;
  engine::Ref<SpiderController> fighter_;
};

// The fighter starts 40 units left of the pad and is steered right until it passes x = 0. After
// that the stick is centred, so the climb comes from the pad and not from more input. Rising from
// 5 to 50 is 45 units and passes the limit of 40.
Json JumpPadTrial(engine::ScenarioContext& ctx, ScenarioShots& shots) {
  Trial t(ctx, shots, {-40, 0}, {0, 60});
  t.Place({{"template", HazardTemplates::kJumpPad}, {"position", {0, 2}}});
  const float startY = t.position().y;
  float peak = startY;
  t.fighter()->OnMove({1, 0});
  bool shot = false;
  t.Run(150, [&] {
    t.fighter()->OnMove(t.position().x < 0.0f ? Vector2{1, 0} : Vector2{});
    peak = std::max(peak, t.position().y);
    // The comma sets the flag in the same statement, so the picture is taken once, in the first
    // frame above the limit.
    if (!shot && peak - startY > 40.0f) t.Shot("jump-pad"), shot = true;
  });
  const float rise = peak - startY;
  return {{"hazard", "jump pad"}, {"rose", Round1(rise)}, {"ok", rise > 40.0f}};
}

Json LaserTurretTrial(engine::ScenarioContext& ctx, ScenarioShots& shots) {
  Trial t(ctx, shots, {0, 0}, {0, 50});
  engine::GameObject* o = t.Place({{"template", HazardTemplates::kLaserTurret}, {"position", {0, 110}}});
  auto* turret = o ? o->GetComponent<LaserTurret>() : nullptr;
  const float before = t.health();
  t.Run(30);
  t.Shot("laser-turret");
  const float after = t.health();
  // The floor's top is at y = 0, so a beam that reaches the floor also ends somewhere. Asking for
  // an end above 1 tells a beam stopped by the fighter's body from one stopped by the floor.
  const bool onFighter = turret && turret->beamBlocked() && turret->beamEnd().y > 1.0f;
  return {{"hazard", "laser turret"}, {"healthBefore", Round1(before)}, {"healthAfterHalfSecond", Round1(after)},
          {"beamEnd", turret ? Point(turret->beamEnd()) : Json()}, {"ok", onFighter && after < before}};
}

Json PortalTrial(engine::ScenarioContext& ctx, ScenarioShots& shots) {
  Trial t(ctx, shots, {-60, 0}, {20, 50});
  const Vector2 exit{120, 60};
  engine::GameObject* o = t.Place(
      {{"template", HazardTemplates::kPortal}, {"position", {-20, 12}}, {"exit", {exit.x, exit.y}}});
  auto* pair = o ? o->GetComponent<PortalController>() : nullptr;
  const Vector2 start = t.position();
  // Starts far beyond any distance in the scene, so the first frame's reading replaces it.
  float nearestToExit = 1e9f;
  bool shot = false;
  t.Run(150, [&] {
    // Walks right until the first trip is counted, then stops, which keeps the fighter from
    // walking on into a portal again. No input is sent while it is teleporting. The result needs
    // exactly one trip, so bouncing between the two ends fails.
    if (t.fighter() && !t.fighter()->teleporting) t.fighter()->OnMove(pair && pair->teleports() ? Vector2{} : Vector2{1, 0});
    nearestToExit = std::min(nearestToExit, Vector2::Distance(t.position(), exit));
    if (!shot && nearestToExit < 20.0f) t.Shot("portal"), shot = true;
  });
  const int trips = pair ? pair->teleports() : 0;
  return {{"hazard", "portal"}, {"from", Point(start)}, {"teleports", trips},
          {"closestToExit", Round1(nearestToExit)}, {"ok", trips == 1 && nearestToExit < 20.0f}};
}

Json ZeroGravityTrial(engine::ScenarioContext& ctx, ScenarioShots& shots) {
  Trial t(ctx, shots, {0, 0}, {0, 60});
  engine::GameObject* marker = t.Place({{"template", HazardTemplates::kZeroGravity}});
  // Read before a single frame has run, so the marker must have turned gravity off by the time
  // Place returns.
  const float gravityOff = engine::PhysicsWorld::Of(t.scene()).gravity().magnitude();
  t.fighter()->OnJump(true);
  t.Run(2);
  t.fighter()->OnJump(false);
  t.Run(120);
  const float floating = t.position().y;
  t.Shot("zero-gravity");
  t.scene().Destroy(marker);
  // The marker's removal gets one frame to take effect before gravity is read again. The 240
  // frames after that are four seconds for the fighter to come down.
  t.Run(1);
  const float gravityBack = engine::PhysicsWorld::Of(t.scene()).gravity().magnitude();
  t.Run(240);
  const float landed = t.position().y;
  return {{"hazard", "zero gravity"},   {"gravityWithMarker", Round1(gravityOff)},
          {"heightAfterTwoSeconds", Round1(floating)}, {"gravityAfterMarkerGone", Round1(gravityBack)},
          {"heightAfterLanding", Round1(landed)},
          {"ok", gravityOff == 0.0f && floating > 40.0f && gravityBack > 90.0f && landed < 20.0f}};
}

// The zone has to climb more than 20 units and the death event must fire exactly once; a second
// event for the same fighter fails the trial just as none would.
Json RisingZoneTrial(engine::ScenarioContext& ctx, ScenarioShots& shots) {
  Trial t(ctx, shots, {0, 0}, {0, 30});
  engine::GameObject* o = t.Place(
      {{"template", HazardTemplates::kDeathZone}, {"position", {0, -30}}, {"size", {160, 40}}, {"upSpeed", 0.4}});
  auto* zone = o ? o->GetComponent<DeathZone>() : nullptr;
  const float zoneStart = zone ? zone->transform().position().y : 0.0f;
  int deaths = 0;
  auto sub = t.fighter()->OnSpiderDie.Subscribe([&](SpiderController*, SpiderController*) { ++deaths; });
  bool shot = false;
  t.Run(240, [&] {
    if (!shot && deaths > 0) t.Shot("rising-zone"), shot = true;
  });
  const float rose = zone ? zone->transform().position().y - zoneStart : 0.0f;
  return {{"hazard", "rising death zone"}, {"rose", Round1(rose)}, {"deaths", deaths},
          {"ok", rose > 20.0f && deaths == 1}};
}

Json ObstacleTrial(engine::ScenarioContext& ctx, ScenarioShots& shots) {
  Trial t(ctx, shots, {-30, 0}, {20, 40});
  engine::GameObject* crate = t.Place({{"template", HazardTemplates::kObstacle}, {"position", {0, 7}}});
  engine::GameObject* sunk = t.Place({{"template", HazardTemplates::kObstacle}, {"position", {90, 40}}});
  t.Place({{"template", HazardTemplates::kDeathZone}, {"position", {90, 4}}, {"size", {40, 10}}});
  // A zone may destroy these objects while the trial runs, which would leave the plain pointers
  // dangling. A Ref turns empty instead, and that is how the dissolved obstacle is recognised
  // below.
  engine::Ref<engine::GameObject> crateRef(crate), sunkRef(sunk);
  const float crateStart = crate ? crate->transform().position().x : 0.0f;
  t.Run(150, [&] { t.fighter()->OnMove({1, 0}); });
  t.Shot("obstacle");
  // A crate that is gone by now counts as moved 0 units, which fails the trial.
  const float shoved = crateRef ? crateRef->transform().position().x - crateStart : 0.0f;
  t.Run(90);
  const bool dissolved = !sunkRef;
  return {{"hazard", "obstacle"}, {"shoved", Round1(shoved)}, {"dissolvedInZone", dissolved},
          {"ok", shoved > 5.0f && dissolved}};
}

Json RunHazardCheck(engine::ScenarioContext& ctx) {
  // Templates are registered only when absent, so the scenario works both alone and in a program
  // that has set them up already.
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  if (!engine::TemplateRegistry::Global().Has(HazardTemplates::kJumpPad))
    HazardTemplates::Register(engine::TemplateRegistry::Global());
  ScenarioShots shots(ctx);
  Json hazards = Json::array();
  bool ok = true;
  for (auto trial : {JumpPadTrial, LaserTurretTrial, PortalTrial, ZeroGravityTrial, RisingZoneTrial, ObstacleTrial}) {
    Json line = trial(ctx, shots);
    // The trial has already run when its result is joined in, so one failure does not keep the
    // later hazards from being tried.
    ok = ok && line["ok"].get<bool>();
    ctx.Emit(line);
    hazards.push_back(line);
  }
  ctx.scene().Clear();
  Json summary = {{"hazards", hazards}};
  // The in-match items, each taken once in a level of the real game (the item check's own run).
  if (const engine::ScenarioFn* items = engine::Registry::FindScenario("item-check")) {
    // A result without "ok" counts as failed. When no such scenario is registered this block is
    // skipped and the outcome rests on the hazards alone.
    Json result = (*items)(ctx);
    summary["items"] = result.value("items", Json::array());
    summary["itemsOk"] = result.value("ok", false);
    if (result.contains("error")) summary["itemsError"] = result["error"];
    ok = ok && summary["itemsOk"].get<bool>();
  }
  summary["ok"] = ok;
  return summary;
}

}  // namespace

void RegisterHazardCheck() { engine::Registry::RegisterScenario("hazard-check", RunHazardCheck); }

}  // namespace game
