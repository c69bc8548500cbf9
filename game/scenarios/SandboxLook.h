#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game::SandboxLook {

/// Draws a ground piece: a flat box of `size` in `color` with a dark outline.
void AddBoxLook(engine::GameObject* obj, engine::Vector2 size, engine::Color color, int sortingOrder = 0);

}  // namespace game::SandboxLook
