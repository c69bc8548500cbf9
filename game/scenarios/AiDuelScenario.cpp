/*
 * Stages a fight between two computer fighters and reports how it went. The scene is prepared, the
 * map built, and both fighters are made, paired and armed before their brains are released
 * together. The loop then advances one frame at a time while a FighterTrack per fighter gathers
 * the figures, until about a second after the first death or until the time limit. The fighters
 * are held in Refs that can become empty during a step, so they are tested again after stepping.
 */
#include "game/scenarios/AiDuelScenario.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/ai/SpiderAI.h"
#include "game/arena/Map.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WebMaker.h"
#include "game/match/EnemySpawnController.h"
#include "game/scenarios/AiScenarioKit.h"
#include "game/scenarios/FighterTrack.h"
#include "game/scenarios/ScenarioShots.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace {

// A missing key or a value that is not a number, such as the string "3", gives the fallback.
int IntOption(const Json& options, const char* key, int fallback) {
  return options.contains(key) && options[key].is_number() ? options[key].get<int>() : fallback;
}

// The second fighter's spot: an enemy spawn point of the map, or a second player spawn point
// away from the first.
Vector2 SecondSpot(Map& map, Vector2 first) {
  if (auto* enemies = map.GetComponentInChildren<EnemySpawnController>(true)) {
    Vector2 p = enemies->GetRandomSpawnPosition();
    // Draws again up to eight times while the spot is closer than 60 units to the first. After
    // that the last draw is kept however near it is, so the distance is a preference and not a
    // guarantee.
    for (int i = 0; i < 8 && Vector2::Distance(p, first) < 60.0f; ++i) p = enemies->GetRandomSpawnPosition();
    return p;
  }
  Vector2 p = map.GetPlayerSpawnPosition();
  for (int i = 0; i < 8 && Vector2::Distance(p, first) < 60.0f; ++i) p = map.GetPlayerSpawnPosition();
  return p;
}

Json Status(float t, const FighterTrack& a, const FighterTrack& b) {
  // Adding 0.5 before the cast rounds to the nearest second: 2.98 becomes 3, where a plain cast
  // would give 2.
  Json line = {{"t", static_cast<int>(t + 0.5f)}};
  int i = 0;
  for (const FighterTrack* track : {&a, &b}) {
    SpiderController* f = track->fighter();
    // A fighter that has been removed is reported as not alive, and the fields that need the
    // object are left out.
    Json one = {{"alive", f && !f->IsDead()}};
    if (f) {
      one["at"] = AiScenarioKit::Point(f->GetPosition());
      one["state"] = f->ai ? f->ai->SpiderState() : "";
      one["health"] = static_cast<int>(f->health ? f->health->CurrentHealth() : 0.0f);
      one["weapon"] = AiScenarioKit::HeldKind(*f);
    }
    // The counter follows the order of the list above, so the first track is written under "a" and
    // the second under "b".
    line[i++ == 0 ? "a" : "b"] = one;
  }
  return line;
}

}  // namespace

Json AiDuel(engine::ScenarioContext& ctx) {
  const Json& o = ctx.options();
  const int mapId = IntOption(o, "map", 0);
  const int weaponA = IntOption(o, "weapon", 0), weaponB = IntOption(o, "weapon2", weaponA);
  const int levelA = IntOption(o, "level", 10), levelB = IntOption(o, "level2", levelA);
  const float maxSeconds = ctx.SecondsOr(60.0f);
  ScenarioShots Shot(ctx);
  Json summary = {{"map", mapId}, {"weapons", {weaponA, weaponB}}, {"levels", {levelA, levelB}}};
  // Marks the shared summary as failed and returns it, so an early exit still tells which map,
  // weapons and levels were asked for.
  auto fail = [&](const std::string& why) {
    summary["ok"] = false;
    summary["error"] = why;
    return summary;
  };
  std::string error;
  engine::Scene& scene = ctx.scene();
  if (!AiScenarioKit::Prepare(scene, &error)) return fail(error);
  Map* map = AiScenarioKit::BuildMap(scene, mapId);
  if (!map) return fail("no arena " + std::to_string(mapId));
  const Vector2 spotA = map->GetPlayerSpawnPosition();
  // Needs the first spot, because the second is chosen by its distance from it.
  const Vector2 spotB = SecondSpot(*map, spotA);
  // Refs: a dead fighter is removed a little later.
  engine::Ref<SpiderController> a = AiScenarioKit::MakeFighter(scene, spotA, levelA);
  engine::Ref<SpiderController> b = AiScenarioKit::MakeFighter(scene, spotB, levelB);
  if (!a || !b) return fail("the fighters could not be made");
  AiScenarioKit::Pair(*a, *b);
  b->SetHealBarColor(engine::Color::red());
  ctx.Step(30);  // settle on the ground; the hands are ready once first active
  if (!a || !b) return fail("a fighter was gone before the duel");
  if (!AiScenarioKit::Arm(*a, weaponA)) return fail("no weapon " + std::to_string(weaponA));
  if (!AiScenarioKit::Arm(*b, weaponB)) return fail("no weapon " + std::to_string(weaponB));
  ctx.Step(10);
  if (!a || !b) return fail("a fighter was gone before the duel");
  a->ai->StartFighting();
  b->ai->StartFighting();
  ctx.Emit({{"start", {{"a", AiScenarioKit::Point(spotA)}, {"b", AiScenarioKit::Point(spotB)}}}});

  FighterTrack trackA(a.get()), trackB(b.get());
  const float start = engine::Time::time();
  // Below zero means "not yet" for both endAt and firstHit; a duel without a hit therefore reports
  // firstHit as -1.
  float nextStatus = 0.0f, endAt = -1.0f, firstHit = -1.0f;
  bool firstShot = false, firstWeb = false;
  std::string winner;
  while (engine::Time::time() - start < maxSeconds) {
    ctx.Step(1);
    const float t = engine::Time::time() - start;
    // The tracks are stepped after the scene, so they look at the state this frame has just
    // produced.
    trackA.Step(engine::Time::deltaTime());
    trackB.Step(engine::Time::deltaTime());
    if (!firstShot && (trackA.Summary()["volleys"] > 0 || trackB.Summary()["volleys"] > 0)) {
      firstShot = true;
      Shot("volley");
    }
    if (!firstWeb && ((a && a->webMaker && a->webMaker->WebConnected()) ||
                      (b && b->webMaker && b->webMaker->WebConnected()))) {
      firstWeb = true;
      Shot("swing");
    }
    if (firstHit < 0.0f && (trackA.hitThisStep() || trackB.hitThisStep())) {
      firstHit = t;
      Shot("hit");
    }
    if (t >= nextStatus) {
      ctx.Emit(Status(t, trackA, trackB));
      // The due time moves on by a fixed second and not from t, so lateness does not add up: a
      // line printed at 1.02 leaves the next due at 2.0.
      nextStatus += 1.0f;
    }
    // An emptied Ref counts as down, just like a fighter that is dead but still present.
    const bool aDown = !a || a->IsDead(), bDown = !b || b->IsDead();
    // Runs once, on the first frame with a fighter down. Both down in that frame gives "both
    // fell"; a death in the second that follows still enters the tracks but does not change the
    // winner.
    if (endAt < 0.0f && (aDown || bDown)) {
      endAt = t;
      winner = aDown && bDown ? "both fell" : aDown ? "b" : "a";
      Shot("end");
    }
    if (endAt >= 0.0f && t > endAt + 1.0f) break;  // let the last shots land
  }
  summary["a"] = trackA.Summary();
  summary["b"] = trackB.Summary();
  summary["winner"] = winner.empty() ? "none" : winner;
  summary["seconds"] = endAt >= 0.0f ? endAt : maxSeconds;
  summary["firstHit"] = firstHit;
  // Success means that at least one hit landed, whoever won; a duel that runs out of time can
  // still be ok.
  summary["ok"] = trackA.hits() + trackB.hits() > 0;
  return summary;
}

}  // namespace game
