#pragma once

namespace game {

/// Registers "screens-tour": the menu, every screen its buttons open, a message box, the
/// settings with each switch flipped, a level's challenges and HUD, the pause panel, the
/// revival offer with its ad, and the end screen counting coins. With --shots DIR it writes a
/// picture of each; run it at several --width/--height to check the layouts.
void RegisterScreensTour();

}  // namespace game
