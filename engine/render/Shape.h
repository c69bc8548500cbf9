#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds2D.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// One filled piece of a shape, in shape space (the shape's box is -0.5..0.5 on each axis, y up).
struct ShapePart {
  std::vector<Vector2> vertices;
  /// Index triples into `vertices`.
  std::vector<int> triangles;
  /// Closed loops traced by the dark outline (empty: no outline for this part).
  std::vector<std::vector<Vector2>> loops;
  /// Multiplies the sprite colour (values above 1 lighten), or is the colour itself when `fixedColor`.
  Color tint = Color::white();
  bool fixedColor = false;
  /// True when the single loop is `vertices` itself (a plain polygon): its outline and glow are
  /// drawn as the fill grown outward, which costs far fewer triangles than a stroke.
  bool outlineIsVertices = false;
  /// True when `vertices` is one convex polygon in order (set when the part is built): it can be
  /// drawn as one polygon instead of its triangles.
  bool convex = false;
};

/// How a shape is drawn: colour, outline and glow, all in screen pixels.
struct ShapeStyle {
  Color color = Color::white();
  /// Outline width in pixels (0: none) and colour.
  float outlineWidth = 0.0f;
  Color outlineColor = Color(0.08f, 0.08f, 0.12f, 1.0f);
  /// Glow halo width in pixels (0: none), drawn under the shape in the shape's colour.
  float glowWidth = 0.0f;
  /// False: only the glow and the outlines are drawn, not the parts' fills (for a silhouette
  /// that an opaque copy of the same shape will cover inside).
  bool fill = true;
};

/// A named vector picture made of filled parts, drawn back to front. Built in code by the shape
/// library (no image files).
class Shape {
 public:
  Shape() = default;
  explicit Shape(std::string n) : name(std::move(n)) {}
  Shape(const Shape& o)
      : name(o.name), parts(o.parts), outlineFirst(o.outlineFirst), sliceRadius(o.sliceRadius) {}
  Shape& operator=(const Shape& o) {
    if (this != &o) *this = Shape(o);
    return *this;
  }
  Shape(Shape&&) = default;
  Shape& operator=(Shape&&) = default;
  std::string name;
  std::vector<ShapePart> parts;
  /// Draw every part's outline before any fill, so overlapping parts read as one silhouette
  /// (clouds, snowflakes); otherwise each part is outlined over the parts before it.
  bool outlineFirst = false;
  /// Non-zero for stretchable rounded boxes: corner radius as a fraction of the short side of
  /// the drawn size (0.5 = capsule). Such shapes keep round corners at any size (see Sliced).
  float sliceRadius = 0.0f;

  /// Adds a simple polygon (any winding, concave allowed); returns the part for tweaks.
  ShapePart& AddPolygon(const std::vector<Vector2>& polygon, Color tint = Color::white(),
                        bool outlined = true);
  /// Adds a ring between two radii around a centre.
  ShapePart& AddRing(Vector2 center, float outerRadius, float innerRadius, Color tint = Color::white(),
                     bool outlined = true, int segments = 40);
  /// Adds a line of the given width through the points (a thick stroke as a filled part).
  ShapePart& AddStroke(const std::vector<Vector2>& points, float width, Color tint = Color::white(),
                       bool outlined = false, bool closed = false);
  /// For sliced shapes, this shape rebuilt so that drawn at `size` its corners are round;
  /// other shapes come back unchanged.
  Shape Sliced(Vector2 size) const;
  /// This shape, or when it is drawn under about 48 pixels across a simplified copy of it
  /// (round parts with fewer corners), built once and kept.
  const Shape& ForScreenSize(float pixels) const;
  /// Box around every part (shape space).
  Bounds2D bounds() const;
  /// True when every part is drawn fully opaque in an opaque colour (no part's tint has alpha).
  bool opaque() const;

  /// Appends the screen triangles of the shape mapped through `map` in the given style.
  void AppendTriangles(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out) const;
  /// The same drawing as AppendTriangles, in the same order, as pieces for
  /// RenderDevice::FillPieces: each convex part's fill and grown outline or glow as one polygon
  /// (`counts` gets its corner count), everything else as runs of triangles (`counts` gets minus
  /// the run's vertex count). Appends to both.
  void AppendPieces(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out,
                    std::vector<int>& counts) const;
  /// The fill triangles only (no outline, no glow), each vertex mapped; for masks.
  void AppendFill(const Affine2& map, Color color, std::vector<Vertex>& out) const;
  /// Draws the shape on the device centred at `center` with a size in pixels, rotated by
  /// `degrees` counter-clockwise (screen space; for UI icons).
  void DrawScreen(RenderDevice& device, Vector2 center, Vector2 size, float degrees,
                  const ShapeStyle& style) const;

 private:
  void Append(const Affine2& map, const ShapeStyle& style, std::vector<Vertex>& out,
              std::vector<int>* counts) const;

  mutable std::shared_ptr<const Shape> lowDetail_;
};

}  // namespace engine
