#pragma once
#include "game/arena/MapDefinition.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game::MapGroundBuilder {

/// Builds one ground piece under `parent`: its collider and body, its ground path, its look
/// (coloured later by the style) and, for moving pieces, its mover.
engine::GameObject* Build(engine::Scene& scene, engine::GameObject* parent, const GroundDefinition& ground,
                          int index);

}  // namespace game::MapGroundBuilder
