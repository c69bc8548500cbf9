#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

/// An affine map of the plane: p -> origin + axisX * p.x + axisY * p.y (shape space to screen).
struct Affine2 {
  Vector2 origin;
  Vector2 axisX{1, 0};
  Vector2 axisY{0, 1};
  Vector2 operator()(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
  /// Determinant sign: negative when the map mirrors.
  float determinant() const { return Vector2::Cross(axisX, axisY); }
};

/// Polygon and stroke helpers shared by the device, the shape library and the line renderer.
/// Pure functions on points; no drawing.
namespace Geometry {

/// Twice the signed area (positive when counter-clockwise in a y-up frame).
float SignedArea2(const std::vector<Vector2>& poly);
/// Triangulates a simple polygon (either winding, no self-intersections) by ear clipping.
/// Returns index triples into `poly`; empty when fewer than three usable points.
std::vector<int> Triangulate(const std::vector<Vector2>& poly);
/// True when the polygon is convex (collinear points allowed).
bool IsConvex(const std::vector<Vector2>& poly);
/// The convex hull of the points, counter-clockwise in a y-up frame, without collinear or
/// repeated points; fewer than three points when they do not span an area.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

/// Points of a circle, counter-clockwise in a y-up frame; segments below 3 pick a count from
/// the radius taken as pixels.
std::vector<Vector2> Circle(Vector2 center, float radius, int segments);
/// Segments that make a circle of this on-screen radius (pixels) look round.
int CircleSegments(float radiusPixels);
/// The triangles of a soft disc: a fan of `segments` triangles from its centre in full colour
/// to its rim at alpha 0. Appends to `out`.
void AppendSoftDisc(const SoftDisc& disc, int segments, std::vector<Vertex>& out);
/// A rounded rectangle centred on `center` with full size `size` and corner radius.
std::vector<Vector2> RoundedRect(Vector2 center, Vector2 size, float radius, int cornerSegments = 6);
/// A capsule: a box of `size` whose short ends are half circles.
std::vector<Vector2> Capsule(Vector2 center, Vector2 size, int capSegments = 10);

/// Keeps the part of `poly` inside the convex polygon `clip` (Sutherland-Hodgman). Both may
/// wind either way; the result winds like `clip` after normalisation to counter-clockwise.
std::vector<Vector2> ClipToConvex(const std::vector<Vector2>& poly, const std::vector<Vector2>& clip);
/// Splits the convex polygon `poly` into convex pieces lying outside the convex polygon `clip`.
std::vector<std::vector<Vector2>> SubtractConvex(const std::vector<Vector2>& poly,
                                                 const std::vector<Vector2>& clip);

/// Builds the triangles of a stroke through `points`: per-point half widths and colours (each
/// list either one entry for all or one per point). Joins are mitred, or bevelled where the
/// turn is sharp; `closed` joins the end to the start. Appends to `out`.
void BuildStroke(const std::vector<Vector2>& points, const std::vector<float>& halfWidths,
                 const std::vector<Color>& colors, bool closed, std::vector<Vertex>& out);

}  // namespace Geometry
}  // namespace engine
