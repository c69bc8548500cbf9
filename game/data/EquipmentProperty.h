#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/common/Currency.h"
#include "game/common/ItemOrigin.h"

namespace game {

/// One outfit piece of the catalogue: what it costs, which slot it fills and the bonuses it
/// gives its wearer.
struct EquipmentProperty {
  /// The slot a piece is worn in.
  enum class EquipmentType { Hat = 0, Coat = 1, Gloves = 2, Shoes = 3 };

  /// Display name.
  std::string name;
  /// Unique within its type; -1 is the empty slot.
  int id = -1;
  /// Shop price, in coins or gems.
  Currency currencyEquipment;
  EquipmentType type = EquipmentType::Hat;
  /// Added to the wearer's health factor, in percent.
  float healthIncreasePercent = 0;
  /// Added to the wearer's move and jump factors, in percent.
  float moveSpeedIncreasePercent = 0;
  /// Added to the wearer's damage factor, in percent.
  float damageIncreasePercent = 0;
  /// Name of the picture (a shape of the sprite library) for the shop, the chooser and the body.
  std::string equipmentSprite;
  /// Tint of that picture.
  engine::Color color = engine::Color::white();
  /// How the piece is obtained (VIP pieces are owned by every player).
  ItemOrigin Origin = ItemOrigin::Shop;

  /// "Hat", "Coat", "Gloves", "Shoes" (or "" for another value).
  static std::string TypeName(EquipmentType type);
  /// The type with that name.
  static std::optional<EquipmentType> ParseType(const std::string& name);
};

}  // namespace game
