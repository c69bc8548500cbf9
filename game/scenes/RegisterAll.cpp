#include "game/scenes/RegisterAll.h"

#include "engine/audio/AudioScenarios.h"
#include "game/arena/ArenaScenes.h"

namespace game {

void RegisterAll() {
  engine::RegisterAudioScenarios();
  RegisterArenaScenes();
}

}  // namespace game
