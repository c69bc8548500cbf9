#pragma once

namespace game {

/// Registers the fighter's templates (if not yet), the scene "sandbox" and the headless
/// scenarios "fighter-stand", "fighter-walk", "fighter-jump", "fighter-web" and
/// "fighter-platform". Option "seconds" sets the length of stand, walk and platform.
void RegisterFighterScenes();

}  // namespace game
