#pragma once

namespace game {

/// Registers the match's scenarios, and the game's scenes "Start" and "Menu" they play
/// (RegisterGameScenes):
/// - scenario "match-flow": plays one level from the menu through the weapon choice, spawns two
///   enemies and kills them (one by the player, one by nobody), and prints every phase with its
///   game and real time, the points, the result, the stored level and the reported statistics.
///   Options: "lose" (the player dies, takes the revival and dies again), with "decline" (the
///   revival offer is declined instead); "shots": a folder for one PNG per phase.
void RegisterMatchScenes();

}  // namespace game
