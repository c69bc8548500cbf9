#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Shape.h"

namespace engine {

/// The named vector shapes every sprite, icon and particle is drawn with. Holds the built-in
/// shapes (basic figures, icons such as "coin", "gem", "arrow", "heart", "lightning",
/// "snowflake", "shield", "ammo", and game pieces such as "blade", "bullet", "rocket",
/// "grenade", "crate", "leg") and any added from code or content. Shapes live for the whole run,
/// so the pointers it hands out stay valid (re-registering a name updates the shape in place).
class ShapeLibrary {
 public:
  /// The shape of that name, or null.
  static const Shape* Find(const std::string& name);
  /// The shape of that name; an unknown name gives the "square" shape and one log line per name.
  static const Shape& Get(const std::string& name);
  /// Adds a shape, or replaces the one of the same name.
  static void Register(Shape shape);
  /// Every known name, sorted.
  static std::vector<std::string> Names();
  /// Adds shapes from JSON: {"name": {"parts": [{"points": [[x, y], ...], "tint": "#RRGGBB",
  /// "outline": true}], "outlineFirst": false}} with points in the -0.5..0.5 box. Returns false
  /// and fills `error` (naming the shape and field) on bad input; nothing is added then.
  static bool LoadJson(const Json& shapes, std::string& error);

 private:
  static bool LoadJsonChecked(const Json& shapes, std::string& error);
};

namespace detail {
/// The shapes that come with the engine (ShapeLibraryBuiltins.cpp).
std::vector<Shape> BuiltinShapes();
/// Game pieces (ShapeLibraryGamePieces.cpp).
std::vector<Shape> GamePieceShapes();
}  // namespace detail

/// Parses "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false when malformed.
bool ParseHexColor(const std::string& text, Color& out);

}  // namespace engine
