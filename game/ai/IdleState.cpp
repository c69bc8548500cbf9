/*
 * Stops the planner by clearing its moveQueue on each update.
 */
#include "game/ai/IdleState.h"

#include "game/ai/SpiderMoveHelper.h"

namespace game {

void IdleState::UpdateState() {
  if (SpiderMoveHelper* move = _spiderMoveHelper()) move->moveQueue = false;
}

}  // namespace game
