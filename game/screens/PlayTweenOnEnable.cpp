/*
 * Collects the object's tweeners once in `Awake` and restarts those still alive in `OnEnable`; a
 * tweener added after `Awake` is not replayed.
 */
#include "game/screens/PlayTweenOnEnable.h"

#include "engine/ui/UITweener.h"

namespace game {

void PlayTweenOnEnable::Awake() {
  _tweeners.clear();
  for (engine::UITweener* t : GetComponents<engine::UITweener>()) _tweeners.emplace_back(t);
}

void PlayTweenOnEnable::OnEnable() {
  for (const engine::Ref<engine::UITweener>& ref : _tweeners)
    if (engine::UITweener* t = ref.get()) {
      t->PlayForward();
      t->ResetToBeginning();
    }
}

}  // namespace game
