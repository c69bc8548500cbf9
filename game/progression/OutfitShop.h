#pragma once
#include <string>

#include "game/data/EquipmentProperty.h"
#include "game/progression/ShopOutcome.h"

namespace game {

/// The shop's rules for outfit pieces: buying for coins or gems and wearing what is owned.
class OutfitShop {
 public:
  using EquipmentType = EquipmentProperty::EquipmentType;

  /// The whole-number price of a piece ("800").
  static std::string PriceText(const EquipmentProperty& piece);
  /// A bonus as the shop shows it: "+5%".
  static std::string BonusText(float percent);
  /// Spends the price, then adds the piece to the owned list: "Unlocked\n<name>". A short
  /// balance only flashes the counter of that currency (no message); a piece that is not sold
  /// in the shop, is owned already or is not in the catalogue is refused.
  static ShopOutcome Buy(EquipmentType type, int id);
  /// Wears an owned piece.
  static ShopOutcome Equip(EquipmentType type, int id);
};

}  // namespace game
