#pragma once
// The physics pieces of the toolkit showcase, kept in their own file so the drawing code does
// not include the physics headers.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace demos {

/// Loads the physics settings and makes the scene's physics world.
void ShowcasePhysicsWorld(engine::Scene& scene);
/// Gives the object a box collider of `size` on the named layer, and a dynamic body when asked.
void ShowcaseBox(engine::GameObject& obj, engine::Vector2 size, const std::string& layer, bool dynamic);
/// Bit mask of the named layer.
int ShowcaseLayerBit(const std::string& layer);

}  // namespace demos
