/*
 * Rewinds or plays a list of tweeners together, skipping empty references.
 */
#include "game/fighter/TweenSet.h"

#include "engine/ui/UITweener.h"

namespace game {

void TweenSet::Play() {
  ++plays_;
  for (auto& t : tweeners) {
    if (!t) continue;
    t->SetTweenFactor(0.0f);
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void TweenSet::ResetToBeginning() {
  for (auto& t : tweeners) {
    if (!t) continue;
    t->SetTweenFactor(0.0f);
    t->ResetToBeginning();
    // Nothing plays afterwards, so the start value is applied here.
    t->Sample(0.0f, false);
  }
}

}  // namespace game
