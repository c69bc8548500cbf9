/*
 * Draws a separate random angle for each direct child, once, on Awake.
 */
#include "game/arena/RandomChildRotation.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void RandomChildRotation::Awake() {
  for (engine::Transform* child : transform().children())
    child->SetRotation(engine::Random::Range(0.0f, 180.0f));
}

}  // namespace game
