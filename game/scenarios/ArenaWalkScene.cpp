/*
 * Builds the arena with a fighter the player can drive. BuildArena fills the scene, the map found
 * in it gives the spawn point, and the on-screen controls are bound to the fighter placed there.
 */
#include "game/scenarios/ArenaWalkScene.h"

#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/runtime/Registry.h"
#include "game/arena/Map.h"
#include "game/fighter/ControlOverlay.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/scenarios/ArenaScenes.h"
#include "game/scenarios/FighterSandbox.h"
#include "game/templates/FighterTemplate.h"

namespace game {
namespace {

void BuildArenaWalk(engine::Scene& scene, const engine::LaunchOptions& options) {
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) RegisterFighterTemplates();
  BuildArena(scene, options);
  Map* map = scene.FindObjectOfType<Map>();
  // Without a map there is no spawn point, so the scene stays as BuildArena left it, with no
  // controls.
  if (!map) return;
  InputController* input = BuildControlOverlay(scene);
  SpiderController* player = FighterSandbox::SpawnFighter(scene, map->GetPlayerSpawnPosition());
  if (!player) return;
  player->IsPlayer = true;
  player->canTakeItem = true;
  input->EnableController(player);
}

}  // namespace

void RegisterArenaWalkScene() { engine::Registry::RegisterScene("arena", BuildArenaWalk); }

}  // namespace game
