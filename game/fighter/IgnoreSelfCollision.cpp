/*
 * Registers an ignore for each pair of colliders found at Start; colliders added later are not
 * covered.
 */
#include "game/fighter/IgnoreSelfCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void IgnoreSelfCollision::Start() {
  auto colliders = GetComponentsInChildren<engine::Collider2D>(true);
  auto& world = engine::PhysicsWorld::Of(scene());
  // Starting j past i visits each pair once: four colliders give six calls.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      world.IgnoreCollision(*colliders[i], *colliders[j], true);
}

}  // namespace game
