#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/arena/MapStyle.h"

namespace game {

/// One filled piece of a background band. A height field is a profile (its points in x order,
/// left to right, or right to left for hanging ones) whose fill reaches down past the bottom of
/// any view (up past the top when hanging); the drawer fills it only as far as the view goes.
/// Any other piece is a small simple polygon.
struct SilhouettePiece {
  std::vector<engine::Vector2> points;
  bool heightField = false;
  bool hanging = false;
};

/// Builds the pieces of one background band from its definition: the band spans
/// [-halfWidth, halfWidth] in x around 0, its foot at baseY. Deterministic for a given seed.
namespace SilhouetteShapes {
std::vector<SilhouettePiece> Build(const SilhouetteLayerDefinition& layer, float halfWidth);
}

}  // namespace game
