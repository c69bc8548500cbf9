#pragma once

namespace game {

/// Adds the pictures of the outfit pieces to the shape library under the names the outfit
/// content gives them ("Outfit/Hat/Beanie", ...). The same shape is the shop's picture and what
/// the fighter wears. Hats, coats and shoes stand upright (y up) facing +x; hats sit with
/// their rim at the bottom of the box, shoes with their sole there; gloves are seen from the
/// back of the hand.
void RegisterOutfitShapes();

}  // namespace game
