#pragma once
#include "engine/core/Json.h"

namespace engine {
class ScenarioContext;
}

namespace game {

/// Headless scenario "balance": the level bot plays a level against the real computer
/// fighters, from the menu to the end screen (taking the revival once), over many seeds at
/// several levels. Prints one line per level played and one table row per level: win rate,
/// median level length, player deaths, and per weapon kind the hits the enemies landed while
/// holding it (and the seconds they held it). Options: "level" (one level; default 1, 10 and
/// 50), "seeds" (per level, default 20), "seconds" (limit per level, default 150).
engine::Json Balance(engine::ScenarioContext& ctx);

}  // namespace game
