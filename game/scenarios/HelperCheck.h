#pragma once

namespace game {

/// Registers the headless scenario "helper-check": the small sound and picture helpers heard
/// and seen in play. A gun dropped on a floor knocks, a fighter dropped from a height thumps, a
/// thrown grenade rumbles louder as it rolls and its blast's bang tidies itself away, weapons
/// carry their glint masks, the frame-time overlay writes its text, and the shop's and the
/// achievements' items drag their lists. One line per check, "ok" when every one worked.
/// With "shots" (a folder) it writes pictures of the glint and the blast.
void RegisterHelperCheck();

}  // namespace game
