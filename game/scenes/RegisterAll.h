#pragma once

namespace game {

/// Registers every template, scene and scenario of the game (called once at start-up).
void RegisterAll();

}  // namespace game
