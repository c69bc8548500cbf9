/*
 * Turns drawing in a widget's local space into pixel-space calls on the render device. Begin has
 * to run before a widget is drawn, because it stores the local-to-pixel map and the scale that the
 * drawing methods share. SetClip keeps at most one clip pushed, and End removes the last one. The
 * scratch buffers are reused, so their contents last only until the next draw.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Shape.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

constexpr Color kCoinGold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr Color kGemCyan{0.25f, 0.9f, 1.0f, 1.0f};
constexpr Color kIconOutline{0.06f, 0.06f, 0.1f, 1.0f};

}  // namespace

// The screen size is read once here, so a painter must not be kept across a change of the device's
// size.
UIPainter::UIPainter(RenderDevice& device, UIRoot& root)
    : device_(device),
      root_(root),
      screen_{static_cast<float>(device.width()), static_cast<float>(device.height())} {}

void UIPainter::Begin(const UIWidget& w) {
  const Transform& t = w.transform();
  auto toScreen = [&](Vector2 local) {
    return root_.ReferenceToScreen(root_.WorldToReference(t.TransformPoint(local)), screen_);
  };
  Vector2 o = toScreen({0, 0});
  // Three mapped points are enough for an affine map: if (0,0) lands on (100,50) and (1,0) on
  // (102,50), the x axis is (2,0).
  local_ = Affine2{o, toScreen({1, 0}) - o, toScreen({0, 1}) - o};
  // The geometric mean of the axis scales: perpendicular axes of 2 and 8 pixels give 4. A flipped
  // y axis makes the determinant negative, hence the fabs.
  pixelsPerUnit_ = std::sqrt(std::fabs(local_.determinant()));
}

void UIPainter::SetClip(bool clipped, const Bounds2D& r) {
  // Clips replace each other rather than nest, so nested ones have to arrive already intersected,
  // as in UIDrawItem.
  if (clipPushed_) {
    device_.PopClip();
    clipPushed_ = false;
  }
  if (!clipped) return;
  Vector2 a = root_.ReferenceToScreen(r.min, screen_);  // bottom-left -> screen
  Vector2 b = root_.ReferenceToScreen(r.max, screen_);
  // Works whichever way y runs: corners at y 700 and 300 give a top of 300 and a height of 400.
  Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  device_.PushClip(rect);
  clipPushed_ = true;
}

void UIPainter::End() { SetClip(false, {}); }

void UIPainter::FillPolygon(const std::vector<Vector2>& local, Color color) {
  if (local.size() < 3 || color.a <= 0.0f) return;
  scratch_.clear();
  // Rounded boxes and other convex outlines fill in one pass on the software renderer. A plain
  // box keeps its two triangles and their rounding.
  if (local.size() > 4 && Geometry::IsConvex(local)) {
    // Corners land on whole pixels (as the rasteriser places them), which can turn a point of a
    // small corner arc inward by a pixel; their hull is convex again, so the box still fills in
    // one pass rather than as slivers of triangles.
    hull_.clear();
    for (Vector2 p : local) {
      const Vector2 q = local_(p);
      hull_.push_back({std::trunc(std::clamp(q.x, -1e9f, 1e9f)), std::trunc(std::clamp(q.y, -1e9f, 1e9f))});
    }
    hull_ = Geometry::ConvexHull(std::move(hull_));
    for (Vector2 p : hull_) scratch_.push_back({p, color});
    const int n = static_cast<int>(scratch_.size());
    // Snapping can collapse a tiny outline to a line or a point, which leaves nothing to fill.
    if (n >= 3) device_.FillConvexPolygons(scratch_.data(), n, &n, 1);
    return;
  }
  for (int i : Geometry::Triangulate(local)) scratch_.push_back({local_(local[i]), color});
  device_.FillTriangles(scratch_);
}

void UIPainter::FillTriangles(std::vector<Vertex>& tris) {
  // Overwrites the caller's vertices, so passing the same vector again would transform it twice.
  for (Vertex& v : tris) v.position = local_(v.position);
  device_.FillTriangles(tris);
}

void UIPainter::Stroke(const std::vector<Vector2>& local, float width, Color color, bool closed) {
  if (local.size() < 2 || color.a <= 0.0f) return;
  std::vector<Vector2> pts;
  pts.reserve(local.size());
  for (Vector2 p : local) pts.push_back(local_(p));
  // Points go through the full map but the width uses the mean scale: 3 units at 2 pixels per unit
  // is 6 pixels, even under uneven scaling.
  device_.StrokePolyline(pts, width * pixelsPerUnit_, color, closed);
}

void UIPainter::DrawShape(const Shape& shape, const Bounds2D& rect, const ShapeStyle& style) {
  if (style.color.a <= 0.0f) return;
  Vector2 size = rect.size();
  // Maps a unit square centred on the origin onto the rectangle: (0.5, 0.5) lands on its max
  // corner.
  Affine2 m{local_(rect.center()), local_.axisX * size.x, local_.axisY * size.y};
  ShapeStyle px = style;
  px.outlineWidth = style.outlineWidth * pixelsPerUnit_;
  px.glowWidth = style.glowWidth * pixelsPerUnit_;
  scratch_.clear();
  const Shape sliced = shape.sliceRadius > 0.0f ? shape.Sliced(size) : Shape();
  // May refer to `sliced`, which therefore has to live as long as the drawing below.
  const Shape& drawn = shape.sliceRadius > 0.0f ? sliced : shape;
  // Convex parts (circles, capsules, boxes) and their outlines go as whole polygons where the
  // device fills them row by row, rather than as their triangles.
  if (device_.fillsSpans()) {
    // Cleared together with scratch_, or counts from an earlier shape would be applied to this
    // one's vertices.
    pieceCounts_.clear();
    drawn.AppendPieces(m, px, scratch_, pieceCounts_);
    device_.FillPieces(scratch_.data(), static_cast<int>(scratch_.size()), pieceCounts_.data(),
                       static_cast<int>(pieceCounts_.size()));
    return;
  }
  drawn.AppendTriangles(m, px, scratch_);
  device_.FillTriangles(scratch_);
}

void UIPainter::DrawIcon(TextIcon icon, Vector2 center, float size, Color textColor, float alpha) {
  const char* name = icon == TextIcon::Coin ? "coin" : icon == TextIcon::Gem ? "gem" : "arrow";
  Color c = icon == TextIcon::Coin ? kCoinGold : icon == TextIcon::Gem ? kGemCyan : textColor;
  ShapeStyle style;
  style.color = c.WithAlpha(c.a * alpha);
  style.outlineColor = kIconOutline.WithAlpha(alpha);
  // Size 50 gives an outline of 3; size 10 gives 1 instead of 0.6.
  style.outlineWidth = std::max(1.0f, size * 0.06f);
  float h = size * 0.5f;
  // The arrow is a tenth wider than it is high: size 40 gives 44 x 40.
  float w = icon == TextIcon::Arrow ? h * 1.1f : h;
  DrawShape(ShapeLibrary::Get(name), {center - Vector2{w, h}, center + Vector2{w, h}}, style);
}

void UIPainter::DrawText(const std::string& text, Vector2 topLeft, float fontSize, Color color, bool bold,
                         float outlineWidth, Color outlineColor) {
  if (text.empty() || color.a <= 0.0f) return;
  const float px = fontSize * pixelsPerUnit_;
  if (px < 1.0f) return;
  Vector2 p = local_(topLeft);
  // The outline goes first so that the letters are painted over it.
  if (outlineWidth > 0.0f && outlineColor.a > 0.0f)
    device_.DrawTextOutline(text, p, px, std::max(1.0f, outlineWidth * pixelsPerUnit_), outlineColor,
                            TextAlign::Left, bold);
  device_.DrawText(text, p, px, color, TextAlign::Left, bold);
}

TextMeasure UIPainter::textMeasure() const {
  RenderDevice* d = &device_;
  // A transform squashed to zero area has scale 0; using 1 keeps the divisions below finite.
  float ppu = pixelsPerUnit_ > 0.0f ? pixelsPerUnit_ : 1.0f;
  TextMeasure m;
  // Measures at the pixel size used for drawing, then converts back: size 20 at scale 1.5 is
  // measured at 30, and 90 pixels become 60 units. The captures are copies, so the measure may
  // outlive the painter but not the device.
  m.width = [d, ppu](const std::string& t, float size, bool bold) {
    return d->MeasureText(t, size * ppu, bold).x / ppu;
  };
  m.lineHeight = [d, ppu](float size, bool bold) { return d->LineHeight(size * ppu, bold) / ppu; };
  m.pixelsPerUnit = ppu;
  return m;
}

}  // namespace engine
