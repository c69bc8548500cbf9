/*
 * Turns a list of points into one batch of triangles. Normal and silhouette drawing share one
 * path: points go to world space, then to pixels, each gets a half width and colour, and passes
 * pile up in the context's scratch buffer, which is filled once at the end. Bounds start from the
 * same world points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace engine {

// A negative count becomes 0, as its cast to size_t would ask for a huge list.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector2 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warn("LineRenderer on " + gameObject().name + ": SetPosition index " + std::to_string(index) +
              " out of range (" + std::to_string(positionCount()) + " points)");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector2 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Warn("LineRenderer on " + gameObject().name + ": GetPosition index " + std::to_string(index) +
              " out of range");
    return {};
  }
  return positions_[static_cast<size_t>(index)];
}

std::vector<Vector2> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions_;
  std::vector<Vector2> out;
  out.reserve(positions_.size());
  for (Vector2 p : positions_) out.push_back(transform().TransformPoint(p));
  return out;
}

void LineRenderer::Draw(DrawContext& ctx) { DrawStyled(ctx, nullptr, 0.0f); }

void LineRenderer::DrawSilhouette(DrawContext& ctx, Color silhouette, float growPixels) {
  DrawStyled(ctx, &silhouette, growPixels);
}

void LineRenderer::DrawStyled(DrawContext& ctx, const Color* silhouette, float growPixels) {
  std::vector<Vector2> world = WorldPositions();
  if (world.size() < 2) return;
  // Fractions along the length drive the width and colour gradients.
  std::vector<float> t(world.size(), 0.0f);
  float total = 0;
  // Running length at each point: gaps of 3 and 7 give 0, 3, 10, and then fractions 0, 0.3, 1. The
  // closing segment of a loop is not counted.
  for (size_t i = 1; i < world.size(); ++i) t[i] = total += Vector2::Distance(world[i - 1], world[i]);
  // When all points coincide the length is 0, so every point takes the start values instead of
  // dividing by zero.
  for (float& f : t) f = total > 0 ? f / total : 0.0f;
  std::vector<Vector2> screen;
  std::vector<float> half;
  std::vector<Color> colors;
  for (size_t i = 0; i < world.size(); ++i) {
    screen.push_back(ctx.ToScreen(world[i]));
    // The floor of half a pixel keeps thin or distant lines at least one pixel wide.
    half.push_back(std::max(ctx.ToPixels(WidthAt(t[i])) * 0.5f, 0.5f));
    colors.push_back(ColorAt(t[i]));
  }
  // Pixel widths are given for a height of 720; at 1440, k is 2 and a 3-pixel outline becomes 6.
  float k = static_cast<float>(ctx.device.height()) / 720.0f;
  ctx.scratch.clear();
  auto pass = [&](float extra, float alphaScale, const Color* solid) {
    std::vector<float> h = half;
    for (float& v : h) v += extra;
    std::vector<Color> c = colors;
    // A solid colour still follows the line's own fade: alpha 0.5 on a point of alpha 0.5 gives
    // 0.25.
    for (Color& col : c) col = solid ? solid->WithAlpha(solid->a * col.a) : col.WithAlpha(col.a * alphaScale);
    Geometry::BuildStroke(screen, h, c, loop, ctx.scratch);
    if (numCapVertices > 0 && !loop) {
      for (size_t end : {size_t{0}, screen.size() - 1}) {
        auto circle = Geometry::Circle(screen[end], h[end], std::max(numCapVertices * 2, 6));
        for (size_t i = 0; i < circle.size(); ++i)
          for (Vector2 p : {screen[end], circle[i], circle[(i + 1) % circle.size()]})
            ctx.scratch.push_back({p, c[end]});
      }
    }
  };
  if (silhouette) {
    // The whole line in one colour, grown past its outline.
    pass((outlineWidth + growPixels) * k, 1.0f, silhouette);
    ctx.Fill(ctx.scratch);
    return;
  }
  // Passes are appended back to front, so the line itself must come last to lie over its glow and
  // outline.
  if (glowWidth > 0) {
    pass(glowWidth * k, 0.15f, nullptr);
    pass(glowWidth * k * 0.5f, 0.25f, nullptr);
  }
  if (outlineWidth > 0) pass(outlineWidth * k, 1.0f, &outlineColor);
  pass(0.0f, 1.0f, nullptr);
  ctx.Fill(ctx.scratch);
}

bool LineRenderer::GetWorldBounds(Bounds2D& out) const {
  std::vector<Vector2> world = WorldPositions();
  if (world.empty()) {
    out = {transform().position(), transform().position()};
    return true;
  }
  out = {world[0], world[0]};
  for (Vector2 p : world) out.Encapsulate(p);
  // Uses the larger full width, not half, plus a margin: widths 1 and 3 at multiplier 1 give 5.
  out = out.Expanded(std::max(startWidth, endWidth) * std::fabs(widthMultiplier) + 2.0f);
  return true;
}

}  // namespace engine
