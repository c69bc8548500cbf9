#pragma once

namespace game {

/// Kinds of in-match item and the effect their taker applies.
enum class ItemType { Heal = 0, Freeze = 1, AmmoRestore = 2, Immortal = 3, MoveSpeed = 4 };

/// Number of item kinds (items draw their kind uniformly from all of them).
inline constexpr int kItemTypeCount = 5;

}  // namespace game
