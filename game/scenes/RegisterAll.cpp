#include "game/scenes/RegisterAll.h"

#include "engine/audio/AudioScenarios.h"
#include "game/arena/ArenaScenes.h"
#include "game/fighter/FighterScenes.h"
#include "game/match/SpawnCheckScenario.h"
#include "game/scenes/ArenaWalkScene.h"
#include "game/scenes/MatchScenes.h"
#include "game/templates/SpawnerTemplates.h"
#include "game/weapons/FlameGunScenes.h"
#include "game/weapons/WeaponRange.h"

namespace game {

void RegisterAll() {
  RegisterSpawnerTemplates();  // before any map is built: maps make their spawners from these
  engine::RegisterAudioScenarios();
  RegisterArenaScenes();
  RegisterFighterScenes();
  RegisterArenaWalkScene();  // after the arena's own viewer, which it builds on
  RegisterMatchScenes();
  RegisterSpawnerScenarios();
  RegisterWeaponScenes();
  RegisterParticleGunScenarios();
}

}  // namespace game
