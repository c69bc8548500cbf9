/*
 * Ties the AI scenario names to the functions that run them, two of which come from the tour
 * header; the names must stay distinct.
 */
#include "game/scenarios/AiScenarios.h"

#include "engine/runtime/Registry.h"
#include "game/scenarios/AiDuelScenario.h"
#include "game/scenarios/AiTourScenario.h"
#include "game/scenarios/BalanceScenario.h"

namespace game {

void RegisterAiScenarios() {
  engine::Registry::RegisterScenario("ai-duel", AiDuel);
  engine::Registry::RegisterScenario("ai-tour", AiTour);
  engine::Registry::RegisterScenario("pickup-tour", PickUpTour);
  engine::Registry::RegisterScenario("balance", Balance);
}

}  // namespace game
