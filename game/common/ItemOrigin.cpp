/*
 * Maps item origins to names and back. Parsing compares against ItemOriginName itself, so both
 * directions share one spelling; a new origin needs its switch case and a place in the parser's
 * list.
 */
#include "game/common/ItemOrigin.h"

namespace game {

std::string ItemOriginName(ItemOrigin origin) {
  switch (origin) {
    case ItemOrigin::Shop:
      return "Shop";
    case ItemOrigin::Vip:
      return "Vip";
    case ItemOrigin::BattlePass:
      return "BattlePass";
  }
  return "";
}

std::optional<ItemOrigin> ParseItemOrigin(const std::string& name) {
  for (ItemOrigin o : {ItemOrigin::Shop, ItemOrigin::Vip, ItemOrigin::BattlePass})
    if (ItemOriginName(o) == name) return o;
  return std::nullopt;
}

}  // namespace game
