#pragma once

namespace game {

/// Registers the headless scenarios of the two modes beside the levels:
/// - "tutorial-run": the game started on a fresh profile (or `--data-dir`) through its start
///   scene; the level bot plays the tutorial step by step, taps the closing screen's button and
///   takes the daily reward on the way to the menu; then the game is started again and must go
///   straight to the menu. Prints each step's time, the coins paid and whether the menu came.
/// - "training-run": the menu's training button, then `--seconds` (default 60) of training
///   played by the level bot; one death and one burst without a death are forced on the way.
///   Prints deaths, respawns, the most enemies alive at once and the stands' refills, then goes
///   home through the settings and checks that nothing of training is left.
/// Both take `--shots DIR` for pictures of their moments.
void RegisterModeScenarios();

}  // namespace game
