#pragma once
#include <optional>
#include <string>

namespace game {

/// How a weapon or an outfit piece is obtained.
enum class ItemOrigin {
  /// Bought in the shop.
  Shop = 0,
  /// A VIP privilege: outfit pieces of this origin are owned by every player.
  Vip = 1,
  /// Won as a battle-pass reward.
  BattlePass = 2,
};

/// "Shop", "Vip", "BattlePass" (or "" for another value).
std::string ItemOriginName(ItemOrigin origin);
/// The origin with that name.
std::optional<ItemOrigin> ParseItemOrigin(const std::string& name);

}  // namespace game
