#pragma once
#include <functional>
#include <vector>

#include "engine/core/Json.h"

namespace engine {
class Scene;
}

namespace game {

/// A fighter left alone on slopes: how far it slides, how much its body wanders and how much its
/// arms twitch while it stands still. Registers the "fighter-slope" scenario.
namespace FighterSlope {

using RunFrames = std::function<void(int frames)>;
using Report = std::function<void(const engine::Json& line)>;

struct Options {
  /// Slope angles tried, degrees.
  std::vector<float> slopes{0.0f, 15.0f, 30.0f};
  /// Time measured on each slope after the fighter has settled, seconds.
  float seconds = 5.0f;
};

/// One line per slope: "slide" (units the main body moved), "wander" (degrees between the
/// body's extreme rotations), "armSpeed" (fastest arm-bone turn relative to the body, deg/s)
/// and "armReversals" (turns of an arm bone back the other way, per second, counted above a
/// small speed), "holds" (it slid at most a unit) and "still" (its body wandered at most 4
/// degrees and its arms turned back at most once a second). The summary's "ok" is every slope
/// holding; its "still" every slope still.
engine::Json Run(engine::Scene& scene, const RunFrames& frames, const Options& options, const Report& report);

}  // namespace FighterSlope

void RegisterFighterSlopeScenario();

}  // namespace game
