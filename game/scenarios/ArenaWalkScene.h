#pragma once

namespace game {

/// Replaces the plain arena viewer with one in which the player's fighter stands at a player
/// spawn point and is driven by the on-screen controls, keys or a gamepad.
void RegisterArenaWalkScene();

}  // namespace game
