#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "game/arena/MapStyle.h"

namespace game {

/// Builds the filled polygons of one background band from its definition: the band spans
/// [-halfWidth, halfWidth] in x around 0, its foot at baseY, filled down (or up, for hanging
/// bands) far enough to cover the screen. Deterministic for a given seed.
namespace SilhouetteShapes {
std::vector<std::vector<engine::Vector2>> Build(const SilhouetteLayerDefinition& layer, float halfWidth);
}

}  // namespace game
