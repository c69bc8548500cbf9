#include "game/scenes/RegisterAll.h"

#include "engine/audio/AudioScenarios.h"
#include "game/arena/ArenaScenes.h"
#include "game/fighter/FighterScenes.h"

namespace game {

void RegisterAll() {
  engine::RegisterAudioScenarios();
  RegisterArenaScenes();
  RegisterFighterScenes();
}

}  // namespace game
