/*
 * Wraps the physics side of the toolkit showcase in three free functions: one readies the settings
 * and the scene's world, one boxes an object on a layer looked up by name, and one turns a layer
 * name into a collision mask.
 */
#include "game/scenarios/ToolkitShowcasePhysics.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace demos {

using namespace engine;

void ShowcasePhysicsWorld(Scene& scene) {
  PhysicsSettings::EnsureLoaded();
  PhysicsWorld::Of(scene);
}

void ShowcaseBox(GameObject& obj, Vector2 size, const std::string& layer, bool dynamic) {
  obj.SetLayer(LayerMask::NameToLayer(layer));
  obj.AddComponent<BoxCollider2D>()->SetSize(size);
  if (dynamic) obj.AddComponent<Rigidbody2D>();
}

int ShowcaseLayerBit(const std::string& layer) {
  return static_cast<int>(LayerMask::Of(LayerMask::NameToLayer(layer)).value);
}

}  // namespace demos
