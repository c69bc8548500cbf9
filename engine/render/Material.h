#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Named colour and float properties of a renderer ("_Color" is the tint every renderer
/// multiplies in). Each renderer owns its own, so changing one changes nothing else.
class Material {
 public:
  /// The "_Color" property (white until set).
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  void SetColor(const std::string& property, Color c) { colors_[property] = c; }
  /// The colour property, or white when it was never set.
  Color GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
  }
  void SetFloat(const std::string& property, float v) { floats_[property] = v; }
  /// The float property, or 0 when it was never set.
  float GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
  }
  bool HasProperty(const std::string& property) const {
    return colors_.count(property) || floats_.count(property);
  }
  /// Forgets every property.
  void Clear() {
    colors_.clear();
    floats_.clear();
  }
  bool isEmpty() const { return colors_.empty() && floats_.empty(); }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

/// Per-renderer property overrides set without touching the material (same API; set with
/// SpriteRenderer::SetPropertyBlock, which copies it).
using MaterialPropertyBlock = Material;

}  // namespace engine
