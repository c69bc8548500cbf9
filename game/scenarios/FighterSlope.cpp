/*
 * Measures whether an idle fighter keeps its place on slopes. Run takes the slopes one after
 * another; OneSlope builds a fresh plank, spawns a fighter, lets it settle and then samples body
 * and arms after each frame. Its row says whether the fighter held its place and whether it kept
 * still, and Run joins these into one verdict. Time passes only through the frames callback, so
 * the caller decides how a step is run.
 */
#include "game/scenarios/FighterSlope.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/fighter/SpiderController.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/scenarios/SandboxCamera.h"
#include "game/templates/FighterTemplate.h"

namespace game {

using engine::Json;
using engine::Vector2;

namespace FighterSlope {

namespace {

constexpr int kFramesPerSecond = 60;
// 90 frames before measuring, so that the drop onto the slope does not count as sliding.
constexpr float kSettleSeconds = 1.5f;
// A bone turning slower than this relative to the body is at rest; only turns above it count as
// a reversal.
constexpr float kArmRestSpeed = 40.0f;
// What "at rest" allows over the measured time.
constexpr float kMaxSlide = 1.0f;
constexpr float kMaxWander = 4.0f;
constexpr float kMaxArmReversals = 1.0f;  // per second

// Follows one arm bone. A lastSpeed of 0 means that no turn above the rest speed has been seen
// yet. The bone pointer is good until the scene is cleared for the next slope.
struct ArmWatch {
  engine::Rigidbody2D* bone = nullptr;
  float lastSpeed = 0.0f;
  int reversals = 0;
};

// The ground: a long plank through the origin turned by `slope` degrees, its top surface there.
Vector2 BuildSlope(engine::Scene& scene, float slope) {
  scene.Clear();
  const float a = slope * engine::Deg2Rad;
  // Points into the plank, at right angles to its surface. Moving the centre 10 along it, half the
  // thickness, brings the top through the origin: a slope of 30 degrees puts the centre at about
  // (5, -8.7). The fighter can thus start at (0, 0) on any slope.
  const Vector2 down{std::sin(a), -std::cos(a)};
  FighterSandbox::AddGround(scene, "Slope", down * 10.0f, {800.0f, 20.0f}, slope);
  return {};
}

// Finds the bones by a part of their name, so renaming them in the template would leave the list
// empty and the arms unwatched.
std::vector<ArmWatch> ArmBones(SpiderController& f) {
  std::vector<ArmWatch> arms;
  for (engine::Rigidbody2D* rb : f.GetComponentsInChildren<engine::Rigidbody2D>())
    if (rb->gameObject().name.find("ArmUpper") != std::string::npos ||
        rb->gameObject().name.find("ArmLower") != std::string::npos)
      arms.push_back({rb});
  return arms;
}

Json OneSlope(engine::Scene& scene, const RunFrames& frames, float slope, float seconds) {
  BuildSlope(scene, slope);
  SpiderController* f = FighterSandbox::SpawnFighter(scene, {0, 0});
  if (!f || !f->bodyRigidbody) return {{"slope", slope}, {"error", "no fighter"}};
  f->IsPlayer = true;
  frames(static_cast<int>(kSettleSeconds * kFramesPerSecond));
  engine::Rigidbody2D& body = *f->bodyRigidbody;
  const Vector2 start = body.position();
  float minRot = std::numeric_limits<float>::infinity(), maxRot = -minRot, armSpeed = 0.0f;
  std::vector<ArmWatch> arms = ArmBones(*f);
  const int n = static_cast<int>(seconds * kFramesPerSecond);
  for (int i = 0; i < n; ++i) {
    frames(1);
    minRot = std::min(minRot, body.rotation());
    maxRot = std::max(maxRot, body.rotation());
    for (ArmWatch& a : arms) {
      // Relative to the body, so that a turn of the whole fighter does not count as arm movement.
      const float w = a.bone->angularVelocity() - body.angularVelocity();
      armSpeed = std::max(armSpeed, std::fabs(w));
      if (std::fabs(w) > kArmRestSpeed) {
        // Slow samples are passed over, so trembling around zero adds nothing. Speeds of 60, -20,
        // -55 make one reversal, at -55 against the stored 60; 60, 10, 70 make none.
        if (a.lastSpeed != 0.0f && (w > 0) != (a.lastSpeed > 0)) ++a.reversals;
        a.lastSpeed = w;
      }
    }
  }
  int reversals = 0;
  // Takes the busiest bone, not the sum, so the limit does not depend on how many bones there are.
  // 12 reversals in 10 seconds give 1.2 per second, above the limit of 1.
  for (const ArmWatch& a : arms) reversals = std::max(reversals, a.reversals);
  // Straight distance between start and end; a fighter that strays and comes back is not caught by
  // it.
  const float slide = Vector2::Distance(body.position(), start);
  const float wander = maxRot - minRot;
  const float perSecond = static_cast<float>(reversals) / seconds;
  const bool holds = slide <= kMaxSlide;
  const bool still = wander <= kMaxWander && perSecond <= kMaxArmReversals;
  return {{"slope", slope},
          {"slide", slide},
          {"wander", wander},
          {"armSpeed", armSpeed},
          {"armReversals", perSecond},
          {"holds", holds},
          {"still", still}};
}

}  // namespace

Json Run(engine::Scene& scene, const RunFrames& frames, const Options& options, const Report& report) {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  Json slopes = Json::array();
  // An empty list of slopes proves nothing, so it starts as failed.
  bool ok = !options.slopes.empty();
  bool still = true;
  for (float slope : options.slopes) {
    Json line = OneSlope(scene, frames, slope, options.seconds);
    if (report) report(line);
    // A row with an error has no such field and reads as false, so it fails the run while the
    // remaining slopes are still measured.
    ok = ok && line.value("holds", false);
    still = still && line.value("still", false);
    slopes.push_back(line);
  }
  // "ok": it holds its place on every slope; "still": its body and arms kept quiet as well.
  return {{"slopes", slopes}, {"seconds", options.seconds}, {"still", still}, {"ok", ok}};
}

}  // namespace FighterSlope

void RegisterFighterSlopeScenario() {
  engine::Registry::RegisterScenario("fighter-slope", [](engine::ScenarioContext& ctx) {
    FighterSlope::Options o;
    // Without the option, the default in Options stays in force.
    o.seconds = ctx.SecondsOr(o.seconds);
    engine::Scene& scene = ctx.scene();
    FighterSlope::RunFrames frames = [&ctx, &scene](int n) {
      // Looked up on each call because BuildSlope clears the scene, so the next slope needs a
      // camera on its new fighter.
      if (!scene.Find("Main Camera"))
        if (auto* f = scene.FindObjectOfType<SpiderController>())
          AddSandboxCamera(scene, f->GetPosition(), 90.0f, f);
      ctx.Step(n);
    };
    return FighterSlope::Run(scene, frames, o, [&ctx](const Json& line) { ctx.Emit(line); });
  });
}

}  // namespace game
