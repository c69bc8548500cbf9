#include "game/match/MatchStandIns.h"

namespace game {

FighterSkillStandIn& FighterSkillStandIn::On(engine::GameObject& fighter) {
  if (auto* s = fighter.GetComponent<FighterSkillStandIn>()) return *s;
  return *fighter.AddComponent<FighterSkillStandIn>();
}

}  // namespace game
