#pragma once

namespace game {

/// Registers the game's own scenes: "Start" (loads the catalogue, then the gameplay scene behind
/// the loading bar; the game opens here) and "Menu" (the gameplay scene: menu, match screens,
/// controller, camera, controls).
void RegisterGameScenes();

}  // namespace game
