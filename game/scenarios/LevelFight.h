#pragma once
#include "engine/core/Json.h"

namespace engine {
class ScenarioContext;
}

namespace game {

/// Headless scenario "level-fight": a level played from the menu by the keyboard bot (fetch a
/// weapon lying in the arena when unarmed, shoot the enemies the level sends) until the level
/// ends or the player falls, with damage numbers switched on. Prints a status line a second and
/// a line per kill; with "shots" it takes pictures of the pick-up, the first hit, the first kill
/// and its score, and the end. The summary tells what the arena's hazards did (pad launches,
/// teleports, turret burns, weightless play). Options: "seconds" (limit, default 120), "map"
/// (the arena the level's deal lands on), "width", "height".
engine::Json LevelFight(engine::ScenarioContext& ctx);

}  // namespace game
