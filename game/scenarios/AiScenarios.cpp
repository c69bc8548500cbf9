#include "game/scenarios/AiScenarios.h"

#include "engine/runtime/Registry.h"
#include "game/scenarios/AiDuelScenario.h"

namespace game {

void RegisterAiScenarios() { engine::Registry::RegisterScenario("ai-duel", AiDuel); }

}  // namespace game
