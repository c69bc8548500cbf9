/*
 * Sets up physics for tests through plain functions that hand back only engine base types. A
 * settings scope should be alive before boxes are made, since StaticBox and LayerBit look layers
 * up by name.
 */
#include "PhysicsGround.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace rendertest {

using namespace engine;

PhysicsSettingsScope::PhysicsSettingsScope() {
  // Loading starts from the defaults, so values changed by an earlier test don't carry over into
  // this scope.
  PhysicsSettings::ResetToDefaults();
  PhysicsSettings::Load();
}

PhysicsSettingsScope::~PhysicsSettingsScope() { PhysicsSettings::ResetToDefaults(); }

void MakePhysicsWorld(Scene& scene) { PhysicsWorld::Of(scene); }

GameObject* StaticBox(Scene& scene, const std::string& name, Vector2 pos, Vector2 size,
                      const std::string& layer, bool trigger) {
  GameObject* g = scene.CreateGameObject(name);
  g->transform().SetPosition(pos);
  g->SetLayer(LayerMask::NameToLayer(layer));
  auto* box = g->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return g;
}

Component* ColliderOf(GameObject& obj) { return obj.GetComponent<BoxCollider2D>(); }

int LayerBit(const std::string& layer) {
  return static_cast<int>(LayerMask::Of(LayerMask::NameToLayer(layer)).value);
}

}  // namespace rendertest
