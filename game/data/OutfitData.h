#pragma once
#include <vector>

#include "game/data/EquipmentProperty.h"

namespace game {

/// Every outfit piece of the game, one list per slot. Each list holds the empty piece (id -1)
/// and the VIP piece (id `idVIP`); the catalogue checks both when it loads.
struct OutfitData {
  /// Id of the VIP piece in every type.
  int idVIP = 100;
  std::vector<EquipmentProperty> hats;
  std::vector<EquipmentProperty> coats;
  std::vector<EquipmentProperty> gloves;
  std::vector<EquipmentProperty> shoes;

  /// The list of a type; null for a value outside the four.
  const std::vector<EquipmentProperty>* List(EquipmentProperty::EquipmentType type) const;
  std::vector<EquipmentProperty>* List(EquipmentProperty::EquipmentType type);
};

}  // namespace game
