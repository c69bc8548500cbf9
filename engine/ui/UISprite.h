#pragma once
#include <string>

#include "engine/ui/UIFill.h"
#include "engine/ui/UIWidget.h"

namespace engine {

/// How a UI sprite covers its rectangle.
enum class UISpriteType {
  Simple,  ///< the shape stretched over the rectangle
  Filled,  ///< only the `fillAmount` part of the shape shows (bars, rings, timers)
  Sliced,  ///< a rounded box with a border: corners keep their radius at any size
  Tiled,   ///< the shape repeated every `tileSize` over the rectangle, cut at its edges
};

/// A picture widget drawn from a shape of the shape library (`spriteName`: "roundedBox",
/// "circle", "coin", "arrow", ...) in `color`, with an optional dark outline.
class UISprite : public UIWidget {
 public:
  std::string spriteName = "roundedBox";
  UISpriteType type = UISpriteType::Simple;
  /// Filled: how much shows (0..1), from where, and mirrored or not.
  float fillAmount = 1.0f;
  UIFillDirection fillDirection = UIFillDirection::Horizontal;
  bool invert = false;
  /// Sliced: corner radius and border thickness (reference units) and the border colour.
  float cornerRadius = 18.0f;
  float borderWidth = 5.0f;
  Color borderColor{0.06f, 0.06f, 0.1f, 1.0f};
  /// Simple, Filled and Tiled: outline thickness (reference units, 0: none) and colour.
  float outlineWidth = 0.0f;
  Color outlineColor{0.06f, 0.06f, 0.1f, 1.0f};
  /// Tiled: size of one tile and the gap between tiles (reference units).
  Vector2 tileSize{32.0f, 32.0f};
  float tileGap = 8.0f;

  void OnFill(UIPainter& painter) override;

 private:
  void FillSliced(UIPainter& painter, Color c);
  void FillFilled(UIPainter& painter, Color c);
  void FillTiled(UIPainter& painter, Color c);
};

}  // namespace engine
