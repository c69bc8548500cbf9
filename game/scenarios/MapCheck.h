#pragma once
#include <functional>

#include "engine/core/Json.h"
#include "game/arena/MapDefinition.h"

namespace game {

/// Loads every map and style file, builds each map in a scene of its own and reports what it
/// holds: the content check behind the "arena-check" scenario.
class MapCheck {
 public:
  /// Builds one checked map and reports {"id", "name", "file", "grounds", "pathLengths",
  /// "spawns": {"player", "enemy", "weapon", "item", "weaponStands"}, "problems": [...]}.
  /// A problem is something the file check cannot see: a ground without a usable path once
  /// built, a spawn point outside the bounds, a pocket a fighter cannot leave ("pockets" counts
  /// them; see MapPocketCheck).
  static engine::Json CheckMap(const MapDefinition& map);
  /// Checks everything, handing one line per map (and per bad file) to `emit`, and returns
  /// the totals: {"maps", "styles", "grounds", "spawnPoints", "failures", "errors"}.
  static engine::Json Run(const std::function<void(const engine::Json&)>& emit);
};

}  // namespace game
