/*
 * Binds two scene names to their builder functions, so that scenes open by name.
 */
#include "game/scenes/GameScenes.h"

#include "engine/runtime/Registry.h"
#include "game/scenes/GameplayScene.h"

namespace game {

void RegisterGameScenes() {
  engine::Registry::RegisterScene("Start", BuildStartScene);
  engine::Registry::RegisterScene("Menu", BuildGameplayScene);
}

}  // namespace game
