/*
 * Looks up the box collider and refills the path with four zero vectors.
 */
#include "game/arena/DynamicBoxGround.h"

#include "engine/physics/BoxCollider2D.h"

namespace game {

void DynamicBoxGround::UpdatePath() {
  box = GetComponent<engine::BoxCollider2D>();
  paths.assign(4, engine::Vector2{});
}

}  // namespace game
