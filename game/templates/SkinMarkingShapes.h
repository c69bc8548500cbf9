#pragma once
#include <string>

namespace game {

/// The shape a skin's abdomen marking is drawn with ("Skin/Marking/stripes"); empty for "none".
std::string SkinMarkingShape(const std::string& marking);
/// Adds the marking shapes and the limbs of the fighter picture screens draw
/// ("Skin/Portrait/Legs", "Skin/Portrait/FrontArm", "Skin/Portrait/BackArm") to the shape library
/// (again: they are replaced in place).
void RegisterSkinMarkingShapes();

}  // namespace game
