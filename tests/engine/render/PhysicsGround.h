#pragma once
// Static colliders for the particle collision tests, built in their own file so the tests need
// no physics headers.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace rendertest {

/// Loads the game's physics settings for the life of the scope (restores defaults after).
struct PhysicsSettingsScope {
  PhysicsSettingsScope();
  ~PhysicsSettingsScope();
};

/// Makes the scene's physics world.
void MakePhysicsWorld(engine::Scene& scene);
/// A static box collider on the named layer; returns its object.
engine::GameObject* StaticBox(engine::Scene& scene, const std::string& name, engine::Vector2 pos,
                              engine::Vector2 size, const std::string& layer, bool trigger = false);
/// The box collider of an object made by StaticBox.
engine::Component* ColliderOf(engine::GameObject& obj);
/// Bit mask of the named layer.
int LayerBit(const std::string& layer);

}  // namespace rendertest
