#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIPainter;

/// Where an anchored widget is pinned: a side or corner of the whole visible screen.
enum class UIAnchor { None, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Base of everything drawn in the UI. A widget is a rectangle of `size` reference units around
/// its object's position, placed by `pivot` (0,0 = the position is the bottom-left corner,
/// 0.5,0.5 = the centre, 1,1 = the top-right); it turns and scales with its Transform. Its
/// `color` is tinted by nothing but its alpha multiplies with every UIRect above it.
/// With `raycastTarget` the rectangle takes pointers (like a collider) for the components on its
/// object; pointers fall through widgets without it.
class UIWidget : public UIRect {
 public:
  /// Width and height in local reference units.
  Vector2 size{100.0f, 100.0f};
  /// Which point of the rectangle sits at the object's position (0..1 each axis, y up).
  Vector2 pivot{0.5f, 0.5f};
  Color color = Color::white();
  /// Draw order inside its panel; higher is on top.
  int depth = 0;
  /// Takes pointer presses, drags and hovers inside its rectangle.
  bool raycastTarget = false;
  /// Extra margin around the rectangle that still counts as a hit (reference units).
  Vector2 hitPadding;
  /// Pins the object to a side or corner of the screen, plus `anchorOffset` (reference units),
  /// every frame; None leaves the Transform alone.
  UIAnchor anchor = UIAnchor::None;
  Vector2 anchorOffset;

  float alpha() const override { return color.a; }
  void SetAlpha(float a) override { color.a = Mathf::Clamp01(a); }
  /// `color` with the final alpha.
  Color finalColor() const { return color.WithAlpha(finalAlpha()); }

  /// The rectangle in local units.
  Bounds2D localRect() const;
  /// Its corners in world units: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> worldCorners() const;
  Vector2 worldCenter() const;
  /// True when a world point falls inside the rectangle (plus hit padding).
  bool HitTestWorld(Vector2 world) const;

  /// Draws the widget through the painter (local units). Called in draw order by the UI system.
  virtual void OnFill(UIPainter& painter);
};

}  // namespace engine
