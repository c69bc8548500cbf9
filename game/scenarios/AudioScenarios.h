#pragma once

namespace engine {

/// Registers the headless scenario "sound_check": it synthesizes the game's sounds, prints one
/// line per clip (name, seconds, peak), plays the menu music on the (possibly silent) output for
/// the run and reports its progress. With the option "wavDir" (an existing folder) it also
/// writes every clip there as NAME.wav.
void RegisterAudioScenarios();

}  // namespace engine
