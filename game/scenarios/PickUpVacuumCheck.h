#pragma once
#include "engine/core/Json.h"

namespace engine {
class ScenarioContext;
}

namespace game {

/// Headless check of the pick-up vacuum as a player uses it: a fighter on a floor throws its
/// rifle away, waits for it to land, then holds the pick-up control and prints the weapon's
/// distance from the body every 0.1 s until it is back in hand (`--seconds` caps the hold,
/// default 10). Summary: where the throw took it, seconds until it was back, seconds counted as
/// vacuuming.
engine::Json RunVacuumCheck(engine::ScenarioContext& ctx);

}  // namespace game
