#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Shape;

/// A picture to draw: a shape of the shape library and a colour that multiplies the renderer's.
/// Skins are sprites of the same shape in other colours (or other shapes). A value type.
struct Sprite {
  /// Name for lookups and logs ("Leg_Red"); may be empty.
  std::string name;
  /// Name of the shape in the ShapeLibrary; empty means no sprite (nothing is drawn).
  std::string shape;
  Color color = Color::white();

  /// A sprite of the named shape, named after it.
  static Sprite Of(const std::string& shapeName, Color color = Color::white()) {
    return {shapeName, shapeName, color};
  }
  explicit operator bool() const { return !shape.empty(); }
  bool operator==(const Sprite& o) const = default;
  /// The shape (the library's fallback square when the name is unknown).
  const Shape& GetShape() const;
};

}  // namespace engine
