#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class FontCache;
class SoftwareRasterizer;

/// One corner of a filled triangle: position in screen pixels (origin top-left, y down) and colour.
struct Vertex {
  Vector2 position;
  Color color;
};

/// A soft round puff in screen pixels: `color` at the centre, its alpha falling evenly with the
/// distance to nothing at `radius` (fog banks, haze).
struct SoftDisc {
  Vector2 center;
  float radius = 0;
  Color color;
};

/// An axis-aligned rectangle in screen pixels (x, y = top-left corner).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

/// Horizontal placement of text relative to the given position.
enum class TextAlign { Left, Center, Right };
/// Vertical placement of text relative to the given position.
enum class TextVAlign { Top, Middle, Bottom };

/// The drawing surface: a window, or (headless) a software renderer drawing into memory. All
/// drawing is flat-coloured triangles in screen pixels, alpha-blended; text comes from TrueType
/// fonts. Owns its window, renderer, fonts and cached text.
class RenderDevice {
 public:
  /// A window of the given size (pixels). Returns null, with one log line saying why, when there
  /// is no display or no renderer.
  static std::unique_ptr<RenderDevice> CreateWindowed(const std::string& title, int width, int height,
                                                      bool fullscreen);
  /// An offscreen device drawing into memory with the software renderer; needs no display
  /// (works with SDL_VIDEODRIVER=dummy). Returns null only if memory cannot be had.
  static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  /// Size of the drawing area in pixels (the window's drawable size, high-DPI included).
  int width() const { return width_; }
  int height() const { return height_; }
  bool headless() const { return window_ == nullptr; }
  /// The window (null headless); owned by the device.
  SDL_Window* window() const { return window_; }
  /// Windowed: re-reads the output size after a resize event. Headless: reallocates the
  /// surface at the given size (ignored when not positive).
  void Resize(int width = 0, int height = 0);

  /// Fills the whole area (ignores the clip rect).
  void Clear(Color color);
  /// Fills a vertical gradient over the whole area (soft backgrounds).
  void ClearGradient(Color top, Color bottom);
  /// Draws triangles, three vertices each (a trailing partial triangle is ignored).
  void FillTriangles(const Vertex* vertices, int count);
  void FillTriangles(const std::vector<Vertex>& vertices) {
    FillTriangles(vertices.data(), static_cast<int>(vertices.size()));
  }
  /// Draws indexed triangles (three indices each).
  void FillTrianglesIndexed(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  /// Fills convex polygons of one colour each, their corners one after another in `corners` (in
  /// order, either winding) and `cornerCounts[i]` of them for polygon i. The software renderer
  /// fills each row by row in one pass; other renderers get each polygon's triangles.
  void FillConvexPolygons(const Vertex* corners, int cornerCount, const int* cornerCounts, int polygonCount);
  /// Draws pieces one after another from `vertices`: for each count, a positive one is a convex
  /// polygon of one colour with that many corners (as FillConvexPolygons), a negative one that
  /// many vertices of plain triangles (as FillTriangles). Drawing stops at a count that runs
  /// past the vertices. Other renderers than software get the polygons' triangles.
  void FillPieces(const Vertex* vertices, int vertexCount, const int* counts, int countCount);
  /// True when this device fills polygons row by row itself (the software renderer drawing into
  /// memory it can reach); other renderers take polygons as triangles, so a drawer that has its
  /// own triangles at hand should hand those over instead.
  bool fillsSpans() const { return SoftwareTarget() != nullptr; }
  /// Fills soft discs, one after another. The software renderer fills each row by row with the
  /// alpha worked out from each pixel's distance to the centre; other renderers get each disc as
  /// a fan of alpha-ramped triangles (Geometry::AppendSoftDisc).
  void FillSoftDiscs(const SoftDisc* discs, int count);
  /// Fills a convex polygon (points in order, either winding).
  void FillPolygon(const std::vector<Vector2>& points, Color color);
  /// Fills a circle; segments 0 picks a count from the radius.
  void FillCircle(Vector2 center, float radius, Color color, int segments = 0);
  /// Fills a rectangle.
  void FillRect(const Rect& r, Color color);
  /// Fills a rectangle with a vertical gradient.
  void FillGradientRect(const Rect& r, Color top, Color bottom);
  /// Fills a rectangle with rounded corners (radius in pixels, clamped to half the short side).
  void FillRoundedRect(const Rect& r, float radius, Color color);
  /// Draws a line through the points, `width` pixels wide, with mitred (or bevelled when sharp)
  /// joins; `closed` joins the last point to the first.
  void StrokePolyline(const std::vector<Vector2>& points, float width, Color color, bool closed = false);

  /// Draws one or more lines of UTF-8 text ('\n' breaks lines). `pixelSize` is the font size in
  /// pixels; `pos` is placed by the alignments. Returns the size of the drawn text in pixels.
  Vector2 DrawText(const std::string& text, Vector2 pos, float pixelSize, Color color,
                   TextAlign align = TextAlign::Left, bool bold = false, TextVAlign valign = TextVAlign::Top);
  /// Draws the rim of the text that DrawText with the same arguments would draw: every glyph's
  /// outline, `outlinePixels` wide, in one blit per line (call it before DrawText).
  void DrawTextOutline(const std::string& text, Vector2 pos, float pixelSize, float outlinePixels,
                       Color color, TextAlign align = TextAlign::Left, bool bold = false,
                       TextVAlign valign = TextVAlign::Top);
  /// Size in pixels the text would take (width of the widest line, height of all lines).
  Vector2 MeasureText(const std::string& text, float pixelSize, bool bold = false);
  /// Height of one line of text at this size, in pixels.
  float LineHeight(float pixelSize, bool bold = false);
  /// True when a font was found (without one, text draws nothing and measures by estimate).
  bool hasFont() const;

  /// Restricts drawing to r intersected with the current clip; PopClip restores the previous.
  void PushClip(const Rect& r);
  void PopClip();
  /// The current clip rect (the whole area when none is pushed).
  Rect clipRect() const;

  /// Shows the frame (windowed); headless it only flushes pending drawing.
  void Present();
  /// Carries out drawing the renderer may have queued (profiling: so time lands on its drawer).
  void Flush();
  /// Writes the current contents as a PNG file; false (and a log line) on failure.
  bool SaveScreenshot(const std::string& path);
  /// Reads one pixel of the current contents (tests); black outside the area.
  Color ReadPixel(int x, int y);

  /// Font files to use instead of the searched ones (empty: keep searching). Applies to
  /// devices created afterwards.
  static void SetFontFiles(const std::string& regular, const std::string& bold);

  /// Draw calls issued since the last Present (for benchmarks and debugging).
  int drawCalls() const { return drawCalls_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  RenderDevice() = default;
  bool InitRenderer();
  void DrawLines(const std::string& text, Vector2 pos, float pixelSize, Color color, TextAlign align,
                 bool bold, TextVAlign valign, int outline);
  void ApplyClip();
  static bool ConvertVertices(const Vertex* vertices, int count, std::vector<SDL_Vertex>& out);
  void RenderGeometry(const SDL_Vertex* vertices, int count, const int* indices, int indexCount, bool opaque);
  SDL_Surface* SoftwareTarget() const;
  bool RasterizeInPlace(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  /// Runs `draw` on a rasteriser over the software target's pixels, clipped to the clip rect;
  /// false (nothing drawn) when there is no such target.
  bool InSoftwareTarget(const std::function<void(SoftwareRasterizer&)>& draw);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool ownsVideo_ = false;
  bool software_ = false;  // the renderer draws with the CPU into a surface we can reach
  int drawCalls_ = 0;
  std::vector<Rect> clips_;
  std::unique_ptr<FontCache> fonts_;
  std::vector<Vertex> scratch_;
};

}  // namespace engine
