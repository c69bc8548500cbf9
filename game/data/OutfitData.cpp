/*
 * Picks the outfit list of a type with one switch that serves const and mutable callers alike.
 */
#include "game/data/OutfitData.h"

namespace game {

const std::vector<EquipmentProperty>* OutfitData::List(EquipmentProperty::EquipmentType type) const {
  // The other overload only takes an address, and the result becomes const again on return.
  return const_cast<OutfitData*>(this)->List(type);
}

std::vector<EquipmentProperty>* OutfitData::List(EquipmentProperty::EquipmentType type) {
  using T = EquipmentProperty::EquipmentType;
  switch (type) {
    case T::Hat:
      return &hats;
    case T::Coat:
      return &coats;
    case T::Gloves:
      return &gloves;
    case T::Shoes:
      return &shoes;
  }
  return nullptr;
}

}  // namespace game
