#include "game/scenes/RegisterAll.h"

#include "engine/audio/AudioScenarios.h"

namespace game {

void RegisterAll() {
  engine::RegisterAudioScenarios();
}

}  // namespace game
