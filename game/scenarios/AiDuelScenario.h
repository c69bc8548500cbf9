#pragma once
#include "engine/core/Json.h"

namespace engine {
class ScenarioContext;
}

namespace game {

/// Headless scenario "ai-duel": two computer fighters on one arena, each with a weapon and an
/// AI level of its own, fight until one dies or the time runs out. Prints a status line a
/// second; the summary has per fighter the shots, volleys, hits, damage dealt, web shots,
/// jumps and time stuck, then the winner and the time. Options: "map" (id, default 0),
/// "weapon" / "weapon2" (catalogue ids, default 0 and the first's), "level" / "level2" (AI
/// levels, default 10 and the first's), "seconds" (limit, default 60), "shots" (pictures).
engine::Json AiDuel(engine::ScenarioContext& ctx);

}  // namespace game
