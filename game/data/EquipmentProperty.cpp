/*
 * Converts outfit slots to their names and back, with TypeName as the single source of the
 * spelling.
 */
#include "game/data/EquipmentProperty.h"

namespace game {

std::string EquipmentProperty::TypeName(EquipmentType type) {
  switch (type) {
    case EquipmentType::Hat:
      return "Hat";
    case EquipmentType::Coat:
      return "Coat";
    case EquipmentType::Gloves:
      return "Gloves";
    case EquipmentType::Shoes:
      return "Shoes";
  }
  return "";
}

// Compares against TypeName, so matching is case-sensitive: "Hat" parses, "hat" gives nullopt.
std::optional<EquipmentProperty::EquipmentType> EquipmentProperty::ParseType(const std::string& name) {
  for (auto t : {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves, EquipmentType::Shoes})
    if (TypeName(t) == name) return t;
  return std::nullopt;
}

}  // namespace game
