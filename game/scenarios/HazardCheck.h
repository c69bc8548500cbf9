#pragma once

namespace game {

/// Registers the headless scenario "hazard-check": a fighter sent over each kind of arena
/// hazard in a small scene of its own (flung by a jump pad, burnt by a laser turret,
/// teleported by a portal, floating in zero gravity, swallowed by a rising death zone, shoving
/// an obstacle that a death zone then dissolves). One line per hazard says what happened.
/// Then the in-match items of "item-check" are each taken once in a level of the real game
/// ("items" in the summary). "ok" is true only when every hazard and every item worked.
/// `--shots DIR` keeps a picture of each.
void RegisterHazardCheck();

}  // namespace game
