#pragma once

namespace game {

/// Registers the headless scenario "spawn-check": starts a level from the menu as a player
/// would, then runs the fight for "seconds" (default 20) and prints once per second the
/// weapons lying free, the weapons registered, and the enemies alive and still spawning. Ten
/// seconds in the player swaps its gun for the nearest free weapon (a free place under the cap
/// that the weapon spawner fills at once). Options: "seconds"; "shot" (a PNG path) with
/// "shotAt" (seconds into the fight, default 9) for a picture of the arena.
void RegisterSpawnerScenarios();

}  // namespace game
