#pragma once
#include <functional>

#include "engine/core/Json.h"

namespace engine {
class Scene;
}

namespace game {

/// Measured runs of one player-controlled fighter on the sandbox grounds, driven through the
/// real input controller. The headless scenarios print them; the behaviour tests check them.
/// `frames(n)` runs n frames of 1/60 s (the scenario's or the test's loop).
namespace FighterTrials {

using RunFrames = std::function<void(int frames)>;
/// Called with a progress line about once a second (may be empty).
using Report = std::function<void(const engine::Json& line)>;

/// No input for `seconds`: the fraction of frames upright and grounded, and the drift.
engine::Json Stand(engine::Scene& scene, const RunFrames& frames, float seconds = 10.0f,
                   const Report& report = {});
/// Input right for `seconds` on flat ground: distance and mean speed.
engine::Json Walk(engine::Scene& scene, const RunFrames& frames, float seconds = 5.0f,
                  const Report& report = {});
/// One tap of jump: peak height above the standing height, air time, landed upright.
engine::Json Jump(engine::Scene& scene, const RunFrames& frames, const Report& report = {});
/// Jump, web to the ceiling, swing, release, land: shots, anchored, landed upright.
engine::Json Web(engine::Scene& scene, const RunFrames& frames, const Report& report = {});
/// Standing on a moving platform for `seconds`: drift relative to the platform.
engine::Json Platform(engine::Scene& scene, const RunFrames& frames, float seconds = 8.0f,
                      const Report& report = {});

}  // namespace FighterTrials
}  // namespace game
