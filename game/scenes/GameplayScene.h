#pragma once
#include "engine/core/Json.h"

namespace engine {
class Scene;
}

namespace game {

/// Builds the gameplay scene ("Menu"): the camera and its rig, the match controller and the
/// registers, the settings and sound, every match screen and the player's controls. Loads the
/// catalogue and registers the fighter and map templates first when that has not happened yet.
void BuildGameplayScene(engine::Scene& scene, const engine::Json& options);

/// Builds the start scene ("Start"): the catalogue loader and the loading screen, which loads
/// the gameplay scene one second later.
void BuildStartScene(engine::Scene& scene, const engine::Json& options);

/// Loads the catalogue, the fighter template and the map templates when missing. False (with a
/// log line naming the file and field) when the content does not load.
bool EnsureGameContent(std::string* error = nullptr);

}  // namespace game
