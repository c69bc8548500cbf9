/*
 * Each corner falls back on its own, so one missing marker leaves the other corner intact.
 */
#include "game/arena/LevelBounds.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Vector2 LevelBounds::minPosition() const {
  return min ? min->transform().position() : transform().position();
}

engine::Vector2 LevelBounds::maxPosition() const {
  return max ? max->transform().position() : transform().position();
}

}  // namespace game
