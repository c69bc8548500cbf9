/*
 * Draws a label at its object's position and estimates the area it covers in the world. Draw
 * paints offset copies in the outline colour first and the main text last, so the main text ends
 * up on top.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace engine {

float TextMesh::PixelSize(float pixelsPerUnit) const {
  return size * std::fabs(transform().lossyScale().y) * pixelsPerUnit;
}

void TextMesh::Draw(DrawContext& ctx) {
  if (text.empty() || color.a <= 0.002f) return;
  float px = PixelSize(ctx.pixelsPerUnit);
  if (px < 3.0f) return;  // too small to read
  Vector2 at = ctx.ToScreen(transform().position());
  float k = static_cast<float>(ctx.device.height()) / 720.0f;
  float o = std::max(outlineWidth * k, 0.0f);
  if (o > 0) {
    // The outline fades together with the text.
    Color oc = outlineColor.WithAlpha(outlineColor.a * color.a);
    for (Vector2 d : {Vector2{-o, -o}, Vector2{o, -o}, Vector2{-o, o}, Vector2{o, o}, Vector2{0, o * 1.4f}})
      ctx.device.DrawText(text, at + d, px, oc, alignment, bold, anchor);
  }
  ctx.device.DrawText(text, at, px, color, alignment, bold, anchor);
}

bool TextMesh::GetWorldBounds(Bounds2D& out) const {
  // An estimate that errs large: glyphs are at most about 0.7 of the size wide.
  size_t longest = 0, cur = 0, lines = 1;
  // This counts bytes, so a multi-byte UTF-8 character counts more than once, which only widens
  // the estimate.
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      cur = 0;
      continue;
    }
    longest = std::max(longest, ++cur);
  }
  float h = size * std::fabs(transform().lossyScale().y);
  Vector2 extent{static_cast<float>(longest) * h * 0.7f + h, static_cast<float>(lines) * h * 1.3f + h};
  // The extent is used as a half-size, so the box reaches a full text width and height to each
  // side of the position, whichever alignment or anchor is set.
  out = Bounds2D::FromCenterSize(transform().position(), extent * 2.0f);
  return true;
}

}  // namespace engine
