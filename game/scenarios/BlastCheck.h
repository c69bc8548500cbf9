#pragma once

namespace game {

/// Registers the "blast-check" scenario: a grenade among four fighters with a second, idle
/// grenade in the push reach (it is armed by the push and goes off on its own fuse), and a mine
/// thrown onto a fighter's limb; prints who was damaged and who was pushed.
void RegisterBlastCheck();

}  // namespace game
