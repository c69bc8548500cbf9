#pragma once
#include <functional>
#include <vector>

#include "engine/core/Json.h"

namespace engine {
class Scene;
}

namespace engine {
class ScenarioContext;
}

namespace game {

/// Measured weapon trials on real physics: the player's fighter against a standing enemy with
/// each gun of the catalogue in turn, and a close-range kill that comes apart. Each runs in the
/// given scene (cleared first), advancing it with `frames` and reporting progress lines.
namespace WeaponRange {

using RunFrames = std::function<void(int frames)>;
using Report = std::function<void(const engine::Json& line)>;

struct Options {
  /// Distance from the shooter to the target, game units.
  float distance = 60.0f;
  /// Longest time per gun, seconds.
  float seconds = 12.0f;
  /// Catalogue ids to try; empty: every gun of the catalogue.
  std::vector<int> weaponIds;
};

/// Per gun: shots, hits (shots that hurt the target, one at most per shot), damage events
/// (every drop in the target's health), damage dealt, time to kill (-1 when the target lived), ammunition left
/// and whether the empty gun threw itself away. Returns {"guns": [...], "kills": n}.
engine::Json GunRange(engine::Scene& scene, const RunFrames& frames, const Options& options,
                      const Report& report = {});
/// A kill at close range: the parts flung (their spread and speed) and when the fighter was
/// removed after its death.
engine::Json Dismember(engine::Scene& scene, const RunFrames& frames, const Report& report = {});
/// The catalogue ids that have gun templates, in id order.
std::vector<int> GunIds();

/// Frames of a scenario with a camera on the duel: the range clears the scene for every gun, so
/// the camera comes back with the fighters (framed on the shooter, the first one made, and the
/// point `distance` in front of it).
RunFrames FramesWithCamera(engine::ScenarioContext& ctx, float distance);

}  // namespace WeaponRange

/// Registers the "gun-range" and "dismember" scenarios and the "gun-range" scene.
void RegisterWeaponScenes();

}  // namespace game
