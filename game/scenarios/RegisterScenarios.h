#pragma once

namespace game {

/// Registers every template, scene and scenario of the game and the engine's demos (called once
/// at start-up). The one list of the headless scenarios, sandboxes, demos and checks: a new one
/// is a file in game/scenarios/ and a line here.
void RegisterScenarios();

}  // namespace game
