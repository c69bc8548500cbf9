/*
 * Turns a sprite's silhouette into screen-space triangles for masking and reports the world box
 * around its area.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Shape.h"

namespace engine {

void SpriteMask::AppendMaskPolygons(const DrawContext& ctx, std::vector<std::vector<Vector2>>& out) const {
  if (!sprite) return;
  Vector2 scale = transform().lossyScale();
  // Slicing takes the drawn size, which must be positive even when mirrored: size 2 at scale -3
  // gives 6.
  Shape shape = sprite.GetShape().Sliced({std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)});
  if (shape.parts.empty()) return;
  // The first part is the silhouette; its triangles are convex pieces that do not overlap.
  const ShapePart& part = shape.parts[0];
  for (size_t i = 0; i + 2 < part.triangles.size(); i += 3) {
    std::vector<Vector2> tri;
    for (size_t k = 0; k < 3; ++k) {
      Vector2 p = part.vertices[part.triangles[i + k]];
      // Only `size` is applied by hand, since TransformPoint brings in the object's own transform.
      tri.push_back(ctx.ToScreen(transform().TransformPoint({p.x * size.x, p.y * size.y})));
    }
    out.push_back(std::move(tri));
  }
}

bool SpriteMask::GetWorldBounds(Bounds2D& out) const {
  // All four corners are needed: for a square turned 45 degrees, two opposite ones alone would
  // give a box without width.
  Vector2 a = transform().TransformPoint(size * -0.5f);
  out = {a, a};
  out.Encapsulate(transform().TransformPoint({size.x * 0.5f, -size.y * 0.5f}));
  out.Encapsulate(transform().TransformPoint({-size.x * 0.5f, size.y * 0.5f}));
  out.Encapsulate(transform().TransformPoint(size * 0.5f));
  return true;
}

}  // namespace engine
