/*
 * Reaches the fighter's controller and movement planner through the owning brain; both lookups
 * give null while `ai` is unset.
 */
#include "game/ai/SpiderFightingBaseState.h"

#include "game/ai/SpiderAI.h"

namespace game {

SpiderController* SpiderFightingBaseState::_spiderController() const {
  return ai ? ai->spiderController.get() : nullptr;
}

SpiderMoveHelper* SpiderFightingBaseState::_spiderMoveHelper() const {
  return ai ? ai->moveHelper.get() : nullptr;
}

}  // namespace game
