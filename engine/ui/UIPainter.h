#pragma once
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIBounds.h"

namespace engine {

class Shape;
struct ShapeStyle;
class UIRoot;
class UIWidget;

/// Draws widgets onto the device for one UI root: maps the current widget's local units to
/// screen pixels (through its Transform, the root and the letterbox), clips to panels, and
/// offers the fills, strokes, shapes, text and icons widgets are made of. Sizes given to it are
/// local units unless a name says pixels.
class UIPainter {
 public:
  UIPainter(RenderDevice& device, UIRoot& root);

  RenderDevice& device() { return device_; }
  /// Screen size the root is fitted to (the device's).
  Vector2 screenSize() const { return screen_; }

  /// Makes `w` the widget being drawn (its local space is mapped from now on).
  void Begin(const UIWidget& w);
  /// Clip rectangle in reference units for what follows (false: none).
  void SetClip(bool clipped, const Bounds2D& referenceRect);
  /// Ends drawing: removes any clip.
  void End();

  /// Local -> screen pixels for the current widget.
  Vector2 ToScreen(Vector2 local) const { return local_(local); }
  const Affine2& localToScreen() const { return local_; }
  /// Pixels per local unit (the average of the two axes).
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  /// Fills a simple polygon given in local units.
  void FillPolygon(const std::vector<Vector2>& local, Color color);
  /// Fills triangles given in local units (three vertices each); positions are mapped in place.
  void FillTriangles(std::vector<Vertex>& localTriangles);
  /// A line through local points, `width` local units wide.
  void Stroke(const std::vector<Vector2>& local, float width, Color color, bool closed);
  /// A library shape stretched over a local rectangle, outline `outlineWidth` local units.
  void DrawShape(const Shape& shape, const Bounds2D& localRect, const ShapeStyle& styleInLocalUnits);
  /// An icon centred at a local point, `size` local units high.
  void DrawIcon(TextIcon icon, Vector2 localCenter, float size, Color textColor, float alpha);
  /// Text with its top-left at a local point, font size in local units, with an optional rim
  /// `outlineWidth` local units thick.
  void DrawText(const std::string& text, Vector2 localTopLeft, float fontSize, Color color, bool bold,
                float outlineWidth = 0.0f, Color outlineColor = Color::black());
  /// Measures text in local units with the device's fonts at this widget's scale.
  TextMeasure textMeasure() const;

 private:
  RenderDevice& device_;
  UIRoot& root_;
  Vector2 screen_;
  Affine2 local_;
  float pixelsPerUnit_ = 1.0f;
  bool clipPushed_ = false;
  std::vector<Vertex> scratch_;
  std::vector<Vector2> hull_;
  std::vector<int> pieceCounts_;
};

}  // namespace engine
