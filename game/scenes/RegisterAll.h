#pragma once

namespace game {

/// Registers every scene and scenario of the game and the templates that need no content
/// (called once at start-up; GameContent::Load registers the templates made from content).
void RegisterAll();

}  // namespace game
