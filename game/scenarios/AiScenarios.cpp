#include "game/scenarios/AiScenarios.h"

#include "engine/runtime/Registry.h"
#include "game/scenarios/AiDuelScenario.h"
#include "game/scenarios/AiTourScenario.h"

namespace game {

void RegisterAiScenarios() {
  engine::Registry::RegisterScenario("ai-duel", AiDuel);
  engine::Registry::RegisterScenario("ai-tour", AiTour);
}

}  // namespace game
