/*
 * Gathers the registration of the scenarios, demo scenes and the game's own scenes into one call,
 * so that a program needs a single entry point to make them available by name. RegisterScenarios
 * calls the register function of each group in turn, and some of those rely on what an earlier one
 * has set up. A new group needs its header included here and its call added at a fitting place in
 * the order.
 */
#include "game/scenarios/RegisterScenarios.h"

#include "game/scenarios/AiScenarios.h"
#include "game/scenarios/ArenaScenes.h"
#include "game/scenarios/ArenaWalkScene.h"
#include "game/scenarios/AudioScenarios.h"
#include "game/scenarios/BlastCheck.h"
#include "game/scenarios/CalendarScenario.h"
#include "game/scenarios/ChaosScenario.h"
#include "game/scenarios/Demos.h"
#include "game/scenarios/FighterScenes.h"
#include "game/scenarios/FighterSlope.h"
#include "game/scenarios/FlameGunScenes.h"
#include "game/scenarios/HazardCheck.h"
#include "game/scenarios/HelperCheck.h"
#include "game/scenarios/ItemCheck.h"
#include "game/scenarios/MatchScenes.h"
#include "game/scenarios/ModeScenarios.h"
#include "game/scenarios/ProgressionTour.h"
#include "game/scenarios/ScreensTour.h"
#include "game/scenarios/ShopFlowScenario.h"
#include "game/scenarios/SkinsScene.h"
#include "game/scenarios/SpawnCheckScenario.h"
#include "game/scenarios/VideoRunScenario.h"
#include "game/scenarios/WeaponRange.h"
#include "game/scenarios/WeaponRangeCheck.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/SpawnerTemplates.h"

namespace game {

void RegisterScenarios() {
  RegisterSpawnerTemplates();  // before any map is built: maps make their spawners from these
  engine::RegisterAudioScenarios();
  RegisterArenaScenes();
  RegisterFighterScenes();
  RegisterFighterSlopeScenario();
  RegisterArenaWalkScene();  // after the arena's own viewer, which it builds on
  RegisterGameScenes();      // the game itself: "Start" and "Menu"
  RegisterMatchScenes();
  RegisterModeScenarios();
  RegisterChaosScenario();
  RegisterCalendarScenario();
  // Only stores the tour's function under its name; nothing is built or played until that scenario
  // is run.
  RegisterProgressionTour();
  RegisterSpawnerScenarios();
  RegisterWeaponScenes();
  RegisterParticleGunScenarios();
  RegisterBlastCheck();
  RegisterHazardCheck();
  RegisterHelperCheck();
  RegisterWeaponRangeCheck();
  // The demos have their own namespace, as does the physics demo, hence the qualified call.
  demos::RegisterDemos();
  RegisterAiScenarios();
  RegisterShopFlowScenario();
  RegisterScreensTour();
  RegisterVideoRunScenario();
  RegisterSkinsScene();
  RegisterItemCheck();
}

}  // namespace game
