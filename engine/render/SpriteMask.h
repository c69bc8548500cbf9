#pragma once
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Marks an area of the screen by a sprite's shape (it is not drawn itself): sprite renderers
/// with `maskInteraction` VisibleInsideMask draw only inside the scene's masks, and those with
/// VisibleOutsideMask only outside them. The mask area is the shape's silhouette (its first
/// part); masks should not overlap one another.
class SpriteMask : public Renderable {
 public:
  Sprite sprite;
  /// Width and height in world units (before the object's scale).
  Vector2 size{1, 1};

  bool isMask() const override { return true; }
  void AppendMaskPolygons(const DrawContext& ctx, std::vector<std::vector<Vector2>>& out) const override;
  void Draw(DrawContext&) override {}
  bool GetWorldBounds(Bounds2D& out) const override;
};

}  // namespace engine
