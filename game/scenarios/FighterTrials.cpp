/*
 * Plays one player-controlled fighter through short scripted runs and measures what its body does.
 * A trial lays its ground, lets Setup spawn the fighter and tie it to the input controller, then
 * alternates input with calls to frames and samples the fighter in between. The results come back
 * as rounded JSON, or as an error object when the fighter could not be built. Nothing here
 * advances time by itself: the caller's frames function does, and the figures in seconds rest on
 * 60 frames to the second.
 */
#include "game/scenarios/FighterTrials.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/ControlOverlay.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WebMaker.h"
#include "game/scenarios/FighterSandbox.h"

namespace game::FighterTrials {

using engine::Json;
using engine::Vector2;

namespace {
constexpr int kFps = 60;

// What a trial needs to steer and read its fighter. The fighter stays null when its template did
// not build, so a trial must test it before use.
struct Rig {
  SpiderController* fighter = nullptr;
  InputController* input = nullptr;
};

// A player fighter with its controls, feet at `feet`, settled for `settle` seconds.
Rig Setup(engine::Scene& scene, const RunFrames& frames, Vector2 feet, float settle = 1.0f) {
  Rig r;
  r.input = BuildControlOverlay(scene);
  r.fighter = FighterSandbox::SpawnFighter(scene, feet);
  if (r.fighter) {
    r.fighter->IsPlayer = true;
    r.input->EnableController(r.fighter);
  }
  // The frame count is cut to a whole number: the default of 1 s gives 60 frames, and 0 leaves the
  // settling to the caller.
  frames(static_cast<int>(settle * kFps));
  return r;
}

// Rounds to the nearest multiple of unit: 1.237 with 0.01 becomes 123.7, then 124, then 1.24.
double Round(float v, double unit = 0.01) { return std::round(v / unit) * unit; }

Json Failed() { return Json{{"error", "the fighter template did not build"}}; }
}  // namespace

// Posture is sampled after each frame: 594 upright frames out of 600 give a fraction of 0.99.
// Drift is the straight distance between the first and last positions, so swaying out and back
// does not add up.
Json Stand(engine::Scene& scene, const RunFrames& frames, float seconds, const Report& report) {
  FighterSandbox::AddFloor(scene);
  Rig r = Setup(scene, frames, {0, 0});
  if (!r.fighter) return Failed();
  const Vector2 start = r.fighter->GetPosition();
  const int total = static_cast<int>(seconds * kFps);
  int upright = 0;
  for (int i = 1; i <= total; ++i) {
    frames(1);
    if (r.fighter->IsStandingUpright()) ++upright;
    if (report && i % kFps == 0)
      report({{"t", i / kFps},
              {"upright", r.fighter->IsStandingUpright()},
              {"x", Round(r.fighter->GetPosition().x)}});
  }
  // The divisor is at least 1, so a run too short for a single frame gives a fraction of 0 instead
  // of dividing by zero.
  return {
      {"seconds", seconds},
      {"uprightFraction", Round(static_cast<float>(upright) / static_cast<float>(std::max(total, 1)), 0.001)},
      {"drift", Round(Vector2::Distance(r.fighter->GetPosition(), start))}};
}

// Distance is the signed change in x, so a fighter pushed backwards gives a negative figure. The
// mean speed takes in the start from rest: 200 units in 5 s give 40.
Json Walk(engine::Scene& scene, const RunFrames& frames, float seconds, const Report& report) {
  FighterSandbox::AddFloor(scene, 4000.0f);
  Rig r = Setup(scene, frames, {0, 0});
  if (!r.fighter) return Failed();
  const Vector2 start = r.fighter->GetPosition();
  const int total = static_cast<int>(seconds * kFps);
  int upright = 0;
  for (int i = 1; i <= total; ++i) {
    r.input->OnJoystickMove({1, 0});  // the joystick sends its direction every frame
    frames(1);
    if (r.fighter->IsStandingUpright()) ++upright;
    if (report && i % kFps == 0) report({{"t", i / kFps}, {"x", Round(r.fighter->GetPosition().x)}});
  }
  // Centres the stick again, so that no walking input is left standing when the trial returns.
  r.input->OnJoystickMove({0, 0});
  const float distance = r.fighter->GetPosition().x - start.x;
  return {
      {"seconds", seconds},
      {"distance", Round(distance)},
      {"meanSpeed", Round(distance / seconds)},
      {"uprightFraction", Round(static_cast<float>(upright) / static_cast<float>(std::max(total, 1)), 0.001)},
      {"moveUnit", Round(r.fighter->stat->moveUnit)}};
}

Json Jump(engine::Scene& scene, const RunFrames& frames, const Report& report) {
  FighterSandbox::AddFloor(scene);
  Rig r = Setup(scene, frames, {0, 0});
  if (!r.fighter) return Failed();
  const float standY = r.fighter->GetPosition().y;
  int jumps = 0;
  auto sub = r.fighter->onJump.Subscribe([&] { ++jumps; });
  r.input->PressJump();
  // The tap lasts two frames, which pass before the loop below starts sampling; they count towards
  // neither the peak nor the air time.
  frames(2);
  r.input->ReleaseJump();
  float peak = standY;
  int airFrames = 0;
  bool leftGround = false;
  // Watches for at most 240 frames. An early end needs a take-off, more than a second gone and an
  // upright fighter on the ground, so the moment before take-off is not taken for a landing.
  for (int i = 0; i < 4 * kFps; ++i) {
    frames(1);
    peak = std::max(peak, r.fighter->GetPosition().y);
    if (!r.fighter->IsGrounded()) {
      leftGround = true;
      // Counts frames off the ground, not the time from take-off to landing: 48 such frames give
      // 0.8 s, and a bounce after the first touch adds to them.
      ++airFrames;
    } else if (leftGround && i > kFps && r.fighter->IsStandingUpright()) {
      break;
    }
  }
  frames(kFps);  // settle after landing
  if (report) report({{"peak", Round(peak - standY)}, {"air", Round(airFrames / 60.0f)}});
  return {{"jumps", jumps},
          {"peakHeight", Round(peak - standY)},
          {"airTime", Round(static_cast<float>(airFrames) / kFps)},
          {"landedUpright", r.fighter->IsStandingUpright()}};
}

// The order of inputs is the point here: tap, rise for 20 frames, aim, press again and hold, then
// let go. Releasing before the swing loop would drop the web while it is being measured.
Json Web(engine::Scene& scene, const RunFrames& frames, const Report& report) {
  FighterSandbox::AddFloor(scene, 4000.0f);
  FighterSandbox::AddGround(scene, "Ceiling", {0, 170}, {4000, 20});
  Rig r = Setup(scene, frames, {0, 0});
  if (!r.fighter) return Failed();
  WebMaker* web = r.fighter->webMaker.get();
  const float startX = r.fighter->GetPosition().x;
  r.input->PressJump();
  frames(2);
  r.input->ReleaseJump();
  frames(kFps / 3);  // rising
  // A second press in the air shoots the web up and ahead; held, the fighter swings.
  r.input->OnJoystickMove(Vector2(0.5f, 1.0f).normalized());
  // The stick is set before the press, so the shot finds its direction ready: (0.5, 1) normalized
  // is about (0.45, 0.89).
  r.input->PressJump();
  bool anchored = false;
  float highest = 0;
  // Holds the web for 72 frames, or 1.2 s. From the first frame on the stick points right, which
  // replaces the aim with a sideways push.
  for (int i = 0; i < kFps * 6 / 5; ++i) {
    frames(1);
    // A connected web counts as anchored once its anchor hangs under a parent transform. The flag
    // stays set even if the web comes loose later in the loop.
    if (web && web->WebConnected() && web->anchor())
      anchored = anchored || web->anchor()->transform().parent();
    highest = std::max(highest, r.fighter->GetPosition().y);
    r.input->OnJoystickMove({1, 0});
  }
  r.input->ReleaseJump();  // let go of the web
  r.input->OnJoystickMove({0, 0});
  // Has to be read before the four seconds of falling and settling, which would otherwise hide
  // whether the swing ended in the air.
  const bool releasedInAir = !r.fighter->IsGrounded();
  frames(4 * kFps);  // fall, land, settle
  if (report) report({{"anchored", anchored}, {"highest", Round(highest)}});
  return {{"shots", r.fighter->stat->webMaker},
          {"anchored", anchored},
          {"releasedInAir", releasedInAir},
          {"highest", Round(highest)},
          {"travel", Round(r.fighter->GetPosition().x - startX)},
          {"webConnectedAfterLanding", web && web->WebConnected()},
          {"landedUpright", r.fighter->IsStandingUpright()}};
}

Json Platform(engine::Scene& scene, const RunFrames& frames, float seconds, const Report& report) {
  FighterSandbox::AddFloor(scene, 4000.0f);
  engine::Rigidbody2D* platform =
      FighterSandbox::AddMovingPlatform(scene, {-80, 60}, {80, 60}, {120, 10}, 30.0f);
  // The feet start at 65, the path's height of 60 plus half the thickness of 10. Settling is 0
  // here, so a missing fighter is noticed before any frame runs.
  Rig r = Setup(scene, frames, {-80, 65}, 0.0f);
  if (!r.fighter) return Failed();
  frames(kFps);  // land on it
  // Positions are compared relative to the platform, which cancels its own travel: an offset going
  // from 2 to -1 is a drift of 3 however far both have moved.
  const Vector2 offset0 = r.fighter->GetPosition() - platform->position();
  const int total = static_cast<int>(seconds * kFps);
  float worst = 0;
  int onPlatform = 0;
  for (int i = 1; i <= total; ++i) {
    frames(1);
    const Vector2 offset = r.fighter->GetPosition() - platform->position();
    worst = std::max(worst, std::fabs(offset.x - offset0.x));
    // 60 is half the platform's width of 120, so a fighter standing on the floor beyond its edge
    // does not count.
    if (r.fighter->IsGrounded() && std::fabs(offset.x) < 60.0f) ++onPlatform;
    if (report && i % kFps == 0) report({{"t", i / kFps}, {"relativeX", Round(offset.x)}});
  }
  const Vector2 offset = r.fighter->GetPosition() - platform->position();
  return {{"seconds", seconds},
          {"relativeDrift", Round(std::fabs(offset.x - offset0.x))},
          {"worstDrift", Round(worst)},
          {"onPlatformFraction",
           Round(static_cast<float>(onPlatform) / static_cast<float>(std::max(total, 1)), 0.001)}};
}

}  // namespace game::FighterTrials
