#include "game/arena/GroundMaterial.h"

#include <vector>

namespace game {

int GroundMaterial::PropertyToID(const std::string& name) {
  // Property names form a small fixed vocabulary; their ids are their places in this table.
  static std::vector<std::string> names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  names.push_back(name);
  return static_cast<int>(names.size()) - 1;
}

engine::Color GroundMaterial::GetColor(int propertyId, engine::Color fallback) const {
  auto it = colors_.find(propertyId);
  return it == colors_.end() ? fallback : it->second;
}

}  // namespace game
