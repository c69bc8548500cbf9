#include "game/scenarios/RegisterScenarios.h"

#include "game/scenarios/ArenaScenes.h"
#include "game/scenarios/ArenaWalkScene.h"
#include "game/scenarios/AudioScenarios.h"
#include "game/scenarios/BlastCheck.h"
#include "game/scenarios/Demos.h"
#include "game/scenarios/FighterScenes.h"
#include "game/scenarios/FlameGunScenes.h"
#include "game/scenarios/MatchScenes.h"
#include "game/scenarios/ShopFlowScenario.h"
#include "game/scenarios/SpawnCheckScenario.h"
#include "game/scenarios/WeaponRange.h"
#include "game/scenarios/WeaponRangeCheck.h"
#include "game/templates/SpawnerTemplates.h"
#include "game/templates/WeaponTemplate.h"

namespace game {

void RegisterScenarios() {
  RegisterSpawnerTemplates();  // before any map is built: maps make their spawners from these
  engine::RegisterAudioScenarios();
  RegisterArenaScenes();
  RegisterFighterScenes();
  RegisterArenaWalkScene();  // after the arena's own viewer, which it builds on
  RegisterMatchScenes();
  RegisterSpawnerScenarios();
  RegisterWeaponTemplates();
  RegisterWeaponScenes();
  RegisterParticleGunScenarios();
  RegisterBlastCheck();
  RegisterWeaponRangeCheck();
  demos::RegisterDemos();
  RegisterShopFlowScenario();
}

}  // namespace game
