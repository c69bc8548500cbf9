#pragma once
#include <string>

namespace game {

/// The name of the template a catalogue weapon is built from: "Weapon/<weaponId>". The
/// templates register under it; spawners and the match instantiate by it.
inline std::string WeaponTemplateName(int weaponId) { return "Weapon/" + std::to_string(weaponId); }

}  // namespace game
