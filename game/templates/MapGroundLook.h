#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::MapGroundLook {

/// Gives a ground piece its look: the filled, edged outlines (local points) coloured later by
/// the map's style. Moving and loose pieces draw over fixed ones.
void Add(engine::GameObject& ground, const std::vector<std::vector<engine::Vector2>>& outlines, bool loose);

}  // namespace game::MapGroundLook
