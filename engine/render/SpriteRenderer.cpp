#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ShapeLibrary.h"

namespace engine {

const Shape& Sprite::GetShape() const { return ShapeLibrary::Get(shape); }

Color SpriteRenderer::finalColor() const {
  Color c = sprite.color * color * material_.color();
  if (block_.HasProperty("_Color")) c = c * block_.color();
  return c;
}

Vector2 SpriteRenderer::ShapeToWorld(Vector2 p) const {
  return transform().TransformPoint(
      {p.x * size.x * (flipX ? -1.0f : 1.0f), p.y * size.y * (flipY ? -1.0f : 1.0f)});
}

const Shape& SpriteRenderer::DrawnShape() {
  const Shape& s = sprite.GetShape();
  if (s.sliceRadius <= 0) return s;
  Vector2 scale = transform().lossyScale();
  Vector2 drawn{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
  // Rebuild only when the drawn proportions change noticeably.
  if (slicedShape_ != sprite.shape || std::fabs(drawn.x - slicedFor_.x) > 0.02f * drawn.x ||
      std::fabs(drawn.y - slicedFor_.y) > 0.02f * drawn.y) {
    sliced_ = s.Sliced(drawn);
    slicedFor_ = drawn;
    slicedShape_ = sprite.shape;
  }
  return sliced_;
}

void SpriteRenderer::Draw(DrawContext& ctx) { DrawStyled(ctx, nullptr, 0.0f); }

void SpriteRenderer::DrawSilhouette(DrawContext& ctx, Color silhouette, float growPixels) {
  DrawStyled(ctx, &silhouette, growPixels);
}

void SpriteRenderer::DrawStyled(DrawContext& ctx, const Color* silhouette, float growPixels) {
  if (!sprite) return;
  Color c = finalColor();
  if (c.a <= 0.002f) return;
  Vector2 o = ctx.ToScreen(ShapeToWorld({0, 0}));
  Affine2 map{o, ctx.ToScreen(ShapeToWorld({1, 0})) - o, ctx.ToScreen(ShapeToWorld({0, 1})) - o};
  const Shape& shape = DrawnShape().ForScreenSize(std::max(map.axisX.magnitude(), map.axisY.magnitude()));
  float k = static_cast<float>(ctx.device.height()) / 720.0f;
  // Keep outlines from swallowing tiny sprites: at most a fifth of the short side on screen.
  float shortSide = std::min(map.axisX.magnitude(), map.axisY.magnitude());
  ShapeStyle style;
  style.color = c;
  style.outlineWidth = std::min(outlineWidth * k, shortSide * 0.2f);
  style.outlineColor = outlineColor;
  style.glowWidth = glowWidth * k;
  if (silhouette) {
    // One colour inside and out, grown past the outline; fades with the picture.
    style.color = style.outlineColor = silhouette->WithAlpha(silhouette->a * c.a);
    style.outlineWidth += growPixels * k;
    style.glowWidth = 0.0f;
    // Inside, an opaque picture drawn over the silhouette hides it: only the rim past the
    // picture's edge shows, so the inside is not painted at all.
    style.fill = c.a < 1.0f || !shape.opaque();
  }
  ctx.scratch.clear();
  // Convex parts go as whole polygons where the device fills them row by row; the masks clip
  // triangles, so a masked picture keeps to its triangles.
  if (maskInteraction == SpriteMaskInteraction::None && ctx.device.fillsSpans()) {
    ctx.pieceCounts.clear();
    shape.AppendPieces(map, style, ctx.scratch, ctx.pieceCounts);
    ctx.device.FillPieces(ctx.scratch.data(), static_cast<int>(ctx.scratch.size()), ctx.pieceCounts.data(),
                          static_cast<int>(ctx.pieceCounts.size()));
    return;
  }
  shape.AppendTriangles(map, style, ctx.scratch);
  ctx.Fill(ctx.scratch, maskInteraction);
}

bool SpriteRenderer::GetWorldBounds(Bounds2D& out) const {
  Vector2 a = ShapeToWorld({-0.5f, -0.5f});
  out = {a, a};
  out.Encapsulate(ShapeToWorld({0.5f, -0.5f}));
  out.Encapsulate(ShapeToWorld({-0.5f, 0.5f}));
  out.Encapsulate(ShapeToWorld({0.5f, 0.5f}));
  // Room for outline and glow, which are drawn in pixels.
  float margin = 0.05f * std::max(out.size().x, out.size().y) + (glowWidth > 0 ? glowWidth * 0.5f : 0.5f);
  out = out.Expanded(margin);
  return true;
}

}  // namespace engine
