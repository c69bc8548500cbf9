#pragma once

namespace game {

/// Registers "chaos": ten fighters on a crowded arena with every weapon of the catalogue in
/// play, explosions and webs, driven by random inputs for N seeds (--seeds) of M steps
/// (--seconds x 60). Every step it checks every body for non-finite values and every hinge for
/// a gap between its two anchors, and prints the counts; "ok" holds when no body went
/// non-finite.
void RegisterChaosScenario();

}  // namespace game
