#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// Finds pockets a fighter cannot leave: places where a fighter's body fits but from which no
/// path wide enough for it leads out into the open arena. The free space of a built map is
/// sampled on a grid with a probe the size of a fighter and flood-filled from the bounds' top
/// and sides; free space the fill never reaches is a pocket. Pieces that turn on a hinge are
/// tried at rest and at each of their limits (a seesaw that tips down can close a gap), and
/// loose pieces (crates, boulders) and moving platforms are left out: they move on.
class MapPocketCheck {
 public:
  struct Pocket {
    engine::Vector2 centre;
    /// Grid cells of free space in it (4 x 4 units each; one is room enough for a fighter).
    int cells = 0;
    /// "rest", or the hinged piece and the angle it was turned to.
    std::string pose;
  };

  /// Grid spacing and the probe's radius, units: a fighter squeezes through a gap of about 14
  /// (its body and folded legs); narrower ones stop it.
  static constexpr float kCell = 4.0f;
  static constexpr float kProbeRadius = 7.0f;

  /// The pockets of the map built under `mapRoot`, whose play area is [boundsMin, boundsMax].
  static std::vector<Pocket> Find(engine::GameObject& mapRoot, engine::Vector2 boundsMin,
                                  engine::Vector2 boundsMax);
};

}  // namespace game
