/*
 * Offers the fighter's test grounds as a playable scene and its trials as headless scenarios with
 * a pass mark. Each trial scenario goes through RunTrial, which hands the trial a way to advance
 * time and a way to report lines, and then through WithOk, which judges the returned summary with
 * one of the small predicates. The trials build their own surroundings and measure; the limits for
 * passing are kept here.
 */
#include "game/scenarios/FighterScenes.h"

#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/ControlOverlay.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/FighterTrials.h"
#include "game/scenarios/PickUpVacuumCheck.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/templates/FighterTemplate.h"

namespace game {

using engine::Json;
using engine::ScenarioContext;

namespace {

// Called by the scene and by each trial, in whatever order they run; the check keeps a second call
// from registering the templates again.
void EnsureTemplates() {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
}

void BuildSandbox(engine::Scene& scene) {
  EnsureTemplates();
  FighterSandbox::BuildPlayground(scene);
  InputController* input = BuildControlOverlay(scene);
  SpiderController* player = FighterSandbox::SpawnFighter(scene, {0, 0});
  // Without a fighter the playground and overlay remain, but there is nothing to steer or follow.
  if (!player) return;
  player->IsPlayer = true;
  player->canTakeItem = true;
  input->EnableController(player);
  AddSandboxCamera(scene, player->GetPosition(), 180.0f, player);
}

// Runs a trial in the scenario's scene, with a camera on the player for screenshots.
template <class Trial>
Json RunTrial(ScenarioContext& ctx, Trial trial) {
  EnsureTemplates();
  engine::Scene& scene = ctx.scene();
  // The trial spawns its fighter itself, so the camera cannot be made up front. It is added on the
  // first call that finds a fighter, and later calls find it by name and add no second one. The
  // captured references hold for the length of this call.
  FighterTrials::RunFrames frames = [&ctx, &scene](int n) {
    // The camera follows once the fighter exists.
    if (!scene.Find("Main Camera"))
      if (auto* f = scene.FindObjectOfType<SpiderController>())
        AddSandboxCamera(scene, f->GetPosition(), 120.0f, f);
    ctx.Step(n);
  };
  FighterTrials::Report report = [&ctx](const Json& line) { ctx.Emit(line); };
  return trial(scene, frames, report);
}

// The trial's summary with "ok": whether the fighter did what the trial exists to show, by the
// bars the behaviour tests hold it to (a trial that could not run has none of the fields).
Json WithOk(Json r, const std::function<bool(const Json&)>& held) {
  // An error fails at once, without asking the predicate.
  r["ok"] = !r.contains("error") && held(r);
  return r;
}

// A missing field reads as 0 here and as false in Yes. Each predicate has at least one condition
// that those values fail, so an incomplete summary cannot pass.
float Num(const Json& r, const char* field) { return r.value(field, 0.0f); }
bool Yes(const Json& r, const char* field) { return r.value(field, false); }

bool StoodStill(const Json& r) { return Num(r, "uprightFraction") >= 0.98f && Num(r, "drift") < 8.0f; }
// Speed has a band, not just a floor: a mean of 65 passes, while 95 fails as surely as 30.
bool Walked(const Json& r) {
  return Num(r, "uprightFraction") >= 0.95f && Num(r, "meanSpeed") > 40.0f && Num(r, "meanSpeed") < 90.0f;
}
bool Jumped(const Json& r) {
  return Num(r, "jumps") == 1 && Num(r, "peakHeight") > 20.0f && Yes(r, "landedUpright");
}
// Asks for the whole course of a swing: exactly one shot that took hold, enough height and
// distance, and a web that has let go by the time the fighter stands again.
bool Swung(const Json& r) {
  return Num(r, "shots") == 1 && Yes(r, "anchored") && Num(r, "highest") > 60.0f &&
         Num(r, "travel") > 30.0f && !Yes(r, "webConnectedAfterLanding") && Yes(r, "landedUpright");
}
// Drift alone would pass on an empty summary, as 0 is below 20; the fraction is what then fails
// it.
bool Rode(const Json& r) { return Num(r, "worstDrift") < 20.0f && Num(r, "onPlatformFraction") > 0.95f; }

}  // namespace

void RegisterFighterScenes() {
  engine::Registry::RegisterScene(
      "sandbox", [](engine::Scene& scene, const engine::LaunchOptions&) { BuildSandbox(scene); });
  engine::Registry::RegisterScenario("fighter-stand", [](ScenarioContext& ctx) {
    const float seconds = ctx.SecondsOr(10.0f);
    return WithOk(RunTrial(ctx, [seconds](auto& s, auto& f,
                                          auto& r) { return FighterTrials::Stand(s, f, seconds, r); }),
                  StoodStill);
  });
  engine::Registry::RegisterScenario("fighter-walk", [](ScenarioContext& ctx) {
    const float seconds = ctx.SecondsOr(5.0f);
    return WithOk(
        RunTrial(ctx, [seconds](auto& s, auto& f, auto& r) { return FighterTrials::Walk(s, f, seconds, r); }),
        Walked);
  });
  engine::Registry::RegisterScenario("fighter-jump", [](ScenarioContext& ctx) {
    return WithOk(RunTrial(ctx, [](auto& s, auto& f, auto& r) { return FighterTrials::Jump(s, f, r); }),
                  Jumped);
  });
  engine::Registry::RegisterScenario("fighter-web", [](ScenarioContext& ctx) {
    return WithOk(RunTrial(ctx, [](auto& s, auto& f, auto& r) { return FighterTrials::Web(s, f, r); }),
                  Swung);
  });
  // Registered directly: it gets neither the camera of RunTrial nor the judgement of WithOk.
  engine::Registry::RegisterScenario("vacuum-check", RunVacuumCheck);
  engine::Registry::RegisterScenario("fighter-platform", [](ScenarioContext& ctx) {
    const float seconds = ctx.SecondsOr(8.0f);
    return WithOk(RunTrial(ctx, [seconds](auto& s, auto& f,
                                          auto& r) { return FighterTrials::Platform(s, f, seconds, r); }),
                  Rode);
  });
}

}  // namespace game
