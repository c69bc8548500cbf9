/*
 * Gives the planner a distance to keep, taken anew on each update from the nearest enemy's own
 * attack range.
 */
#include "game/ai/EscapingState.h"

#include "game/ai/SpiderMoveHelper.h"
#include "game/fighter/SpiderController.h"

namespace game {

// An amount of 0.5 gives 1.3.
void EscapingState::SetAILevel(float amount) { safeDistanceMultiply = 0.6f + 1.4f * amount; }

void EscapingState::UpdateState() {
  SpiderController* self = _spiderController();
  SpiderMoveHelper* move = _spiderMoveHelper();
  if (!self || !move) return;
  if (SpiderController* enemy = self->GetNearestEnemy())
    move->KeepRangeWithTargetSpider(enemy, enemy->GetAttackRange() * safeDistanceMultiply);
}

}  // namespace game
