#pragma once

namespace game {

/// Registers the scene and the headless scenario "skins": every skin of the catalogue on a
/// fighter side by side, each wearing a different outfit (the last the VIP pieces), named
/// underneath. The scenario's summary lists each fighter's skin, the pieces it shows and
/// whether its body parts and outfit pictures are the ones it was given.
void RegisterSkinsScene();

}  // namespace game
