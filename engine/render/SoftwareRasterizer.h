#pragma once
#include <cstdint>

#include "engine/render/RenderDevice.h"

namespace engine {

/// Fills triangles straight into 32-bit ARGB pixels (alpha in the top byte), blending each pixel
/// once. It stands in for the software renderer's own triangle path, which blends every
/// triangle through a scratch surface the size of the triangle's bounding box (allocated,
/// cleared, drawn and blitted whole), so thin or many small triangles cost far more than the
/// pixels they cover. Same look: a pixel is covered when its centre lies inside (left and top
/// edges in, right and bottom edges out, so triangles sharing an edge never blend a pixel
/// twice); colours are interpolated between the corners; blending is "source over".
class SoftwareRasterizer {
 public:
  /// Pixels to draw into: `stride` is the row length in pixels. The clip box (x0, y0 inclusive;
  /// x1, y1 exclusive) is cut to the area.
  SoftwareRasterizer(uint32_t* pixels, int stride, int width, int height, int clipX0, int clipY0, int clipX1,
                     int clipY1);

  /// Draws triangles of three consecutive vertices, or of three indices each when `indices` is
  /// not null (a trailing partial triangle, a degenerate or non-finite one, and indices outside
  /// the vertices are skipped).
  void Fill(const Vertex* vertices, int vertexCount, const int* indices = nullptr, int indexCount = 0);

  /// Fills convex polygons whose corners follow each other in `corners` (in order, either
  /// winding), `cornerCounts[i]` for polygon i; polygons past the end of `corners` are skipped.
  /// The pixels are those of the polygon's triangles drawn by Fill, but a polygon of one colour
  /// is filled row by row in one pass: a small disc costs one walk down its rows instead of a
  /// setup per triangle. Corners that differ in colour, a non-finite corner, or corners that
  /// neither outline a convex polygon going round once nor have both sides run down from the
  /// top corner to the bottom one once snapped (a star) go through the polygon's ear-clipped
  /// triangles (Geometry::Triangulate). A convex outline whose corners, snapped to whole pixels,
  /// bend in a little is still filled in one pass.
  void FillConvex(const Vertex* corners, int cornerCount, const int* cornerCounts, int polygonCount);

  /// Draws pieces one after another from `vertices`: a positive count is a convex polygon of
  /// that many corners (as FillConvex), a negative one that many vertices of triangles (as
  /// Fill). Drawing stops at a count that runs past the vertices.
  void FillPieces(const Vertex* vertices, int vertexCount, const int* counts, int countCount);

  /// Fills soft discs one after another, row by row: a pixel takes the disc's colour with its
  /// alpha scaled by 1 - distance / radius (the distance from the pixel's centre to the disc's
  /// centre, which snaps to whole pixels as a triangle corner would). The same look as the
  /// disc's fan of alpha-ramped triangles, whose straight rim it rounds off, in one pass over
  /// its pixels. Discs that are not finite or have no size or alpha are skipped.
  void FillSoftDiscs(const SoftDisc* discs, int count);

  /// Blends `color` through a coverage mask (one byte a pixel, 0 none to 255 whole; rows
  /// `pitch` bytes apart) whose top-left pixel lands on (x, y): rendered text. The pixels are
  /// those SDL's blit of the same white text picture, tinted by `color`, gives; but pixels the
  /// mask does not touch are not read, so the cost follows the glyphs rather than the text's box.
  void BlendCoverage(const uint8_t* coverage, int width, int height, int pitch, int x, int y, Color color);

 private:
  void FillConvexPolygon(const Vertex* corners, int n);
  void FillSoftDisc(const SoftDisc& disc);
  void FillRowSpans(const Vertex* corners, int n);
  void FillFan(const Vertex* corners, int n);
  void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void FillRect(int x, int y, int w, int h, Color color);

  uint32_t* pixels_;
  int stride_;
  int x0_, y0_, x1_, y1_;
};

}  // namespace engine
