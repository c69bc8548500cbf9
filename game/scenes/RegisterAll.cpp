#include "game/scenes/RegisterAll.h"

#include "engine/audio/AudioScenarios.h"
#include "game/arena/ArenaScenes.h"
#include "game/fighter/FighterScenes.h"
#include "game/scenes/MatchScenes.h"  // LOCAL-ONLY

namespace game {

void RegisterAll() {
  engine::RegisterAudioScenarios();
  RegisterArenaScenes();
  RegisterFighterScenes();
  RegisterMatchScenes();  // LOCAL-ONLY
}

}  // namespace game
