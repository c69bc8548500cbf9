#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace game {

/// A named-colour material for ground shapes: the renderer reads its "_Color" property.
class GroundMaterial {
 public:
  /// A stable id for a property name (looked up once by callers and kept).
  static int PropertyToID(const std::string& name);
  void SetColor(int propertyId, engine::Color color) { colors_[propertyId] = color; }
  /// The property's colour, or `fallback` when it was never set.
  engine::Color GetColor(int propertyId, engine::Color fallback = engine::Color::black()) const;

 private:
  std::map<int, engine::Color> colors_;
};

}  // namespace game
