#pragma once

namespace game {

/// Registers the AI scenarios: "ai-duel", "ai-tour", "pickup-tour" and "balance".
void RegisterAiScenarios();

}  // namespace game
