/*
 * Turns a sprite's rectangle into painter calls, choosing the route by `type`. Simple sprites hand
 * the stretched shape to the painter, and sliced ones paint two nested rounded boxes. Filled and
 * tiled sprites first build triangles in local units and cut them there, then submit them in one
 * call. The colour passed down already carries the alpha inherited from above.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/render/Geometry.h"
#include "engine/render/Shape.h"
#include "engine/render/ShapeLibrary.h"
#include "engine/ui/UIPainter.h"

namespace engine {

void UISprite::OnFill(UIPainter& painter) {
  const Color c = finalColor();
  if (c.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  switch (type) {
    case UISpriteType::Sliced:
      FillSliced(painter, c);
      break;
    case UISpriteType::Filled:
      FillFilled(painter, c);
      break;
    case UISpriteType::Tiled:
      FillTiled(painter, c);
      break;
    default: {
      ShapeStyle style;
      style.color = c;
      style.outlineWidth = outlineWidth;
      // Outline alpha is scaled by the final alpha so the rim fades together with the body.
      style.outlineColor = outlineColor.WithAlpha(outlineColor.a * c.a);
      painter.DrawShape(ShapeLibrary::Get(spriteName), localRect(), style);
    }
  }
}

void UISprite::FillSliced(UIPainter& painter, Color c) {
  const Bounds2D r = localRect();
  const Vector2 s = r.size();
  // Capping radius and border at half the shorter side keeps opposite corners and edges from
  // crossing on small widgets.
  const float radius = std::min(cornerRadius, std::min(s.x, s.y) * 0.5f);
  const float border = std::min(borderWidth, std::min(s.x, s.y) * 0.5f);
  if (border > 0.0f) {
    painter.FillPolygon(Geometry::RoundedRect(r.center(), s, radius, 8),
                        borderColor.WithAlpha(borderColor.a * c.a));
  }
  // The border is the part of the outer box left uncovered: a 100x40 box with border 5 and radius
  // 18 gets a 90x30 inner box of radius 13, so both curves share their centres.
  Vector2 inner = s - Vector2{border, border} * 2.0f;
  if (inner.x <= 0.0f || inner.y <= 0.0f) return;
  painter.FillPolygon(Geometry::RoundedRect(r.center(), inner, std::max(0.0f, radius - border), 8), c);
}

void UISprite::FillFilled(UIPainter& painter, Color c) {
  if (fillAmount <= 0.0f) return;
  const Bounds2D r = localRect();
  const Shape& shape = ShapeLibrary::Get(spriteName);
  // A shape with a slice radius is rebuilt for this size before stretching.
  const Shape sized = shape.sliceRadius > 0.0f ? shape.Sliced(r.size()) : shape;
  std::vector<Vertex> tris;
  Vector2 sz = r.size();
  sized.AppendFill(Affine2{r.center(), {sz.x, 0}, {0, sz.y}}, c, tris);  // shape space -> local
  std::vector<Vertex> part = UIFill::Clip(tris, r, fillDirection, fillAmount, invert);
  painter.FillTriangles(part);
}

void UISprite::FillTiled(UIPainter& painter, Color c) {
  const Bounds2D r = localRect();
  const Shape& shape = ShapeLibrary::Get(spriteName);
  if (tileSize.x <= 0.0f || tileSize.y <= 0.0f) return;
  const Vector2 step = tileSize + Vector2{tileGap, tileGap};
  const std::vector<Vector2> box = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  std::vector<Vertex> tris, cut;
  // Rows run down from the top and columns right from the left edge. With width 100, tile 32 and
  // gap 8, tiles start at 0, 40 and 80, and the last is cut at 100.
  for (float y = r.max.y - tileSize.y * 0.5f; y + tileSize.y * 0.5f > r.min.y; y -= step.y)
    for (float x = r.min.x + tileSize.x * 0.5f; x - tileSize.x * 0.5f < r.max.x; x += step.x) {
      tris.clear();
      shape.AppendFill(Affine2{{x, y}, {tileSize.x, 0}, {0, tileSize.y}}, c, tris);
      for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        auto piece =
            Geometry::ClipToConvex({tris[i].position, tris[i + 1].position, tris[i + 2].position}, box);
        // The cut piece is split as a fan around its first point: five points give three
        // triangles, fewer than three give none.
        for (size_t k = 1; k + 1 < piece.size(); ++k)
          cut.insert(cut.end(),
                     {{piece[0], tris[i].color}, {piece[k], tris[i].color}, {piece[k + 1], tris[i].color}});
      }
    }
  painter.FillTriangles(cut);
}

}  // namespace engine
