#pragma once

namespace game {

/// Registers the headless scenario "video-run": the gameplay scene as a video build. Each of
/// the video mode's set-ups (the duel, the duel on every prepared arena, the group fight) is
/// started through its button or keypad key, checked (arena, fighters, starting weapons, the
/// delayed start of the enemies' fighting), re-armed with a new weapon on keypad 1 and stopped;
/// the group fight is also started twice in a row, and refilled after an enemy and the player
/// fall; last, a level is played and its player handed the build's weapons in turn. Prints one
/// line per set-up and a summary whose "ok" holds only when every check passed ("failures"
/// lists the others). Option "shots": a folder for a picture of each set-up.
void RegisterVideoRunScenario();

}  // namespace game
