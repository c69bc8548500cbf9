#pragma once
#include <string>

#include "engine/runtime/Registry.h"

namespace game {

/// Registers the arena's scene and scenario:
/// - scene "arena" (options "map": an id, or "training" / "tutorial"; "style": a style id;
///   "markers": true shows the spawn points) shows one arena with its background and weather,
///   framed by the camera, with the player's fighter on it when the fighter template exists;
/// - scenario "arena-check" loads and checks every map and style, builds each map and prints
///   per map its id, ground count, path lengths and spawn counts, then totals and failures.
void RegisterArenaScenes();

/// Builds the arena viewer into a scene: camera, background, weather and the map chosen by the
/// options ("map", "style", "markers").
void BuildArena(engine::Scene& scene, const engine::LaunchOptions& options);

/// Writes one PNG per map (each in its preview style) into `dir`, made if missing. Returns 0
/// when every map was written, 1 otherwise (each failure is logged).
int ScreenshotMaps(const std::string& dir);

}  // namespace game
