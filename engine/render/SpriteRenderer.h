#pragma once
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Shape.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite (a library shape) centred on its object, `size` world units across before the
/// object's scale, in the house look: flat colour with a dark outline, optionally glowing.
/// The drawn colour is sprite colour x `color` x the material's "_Color" x the property block's.
class SpriteRenderer : public Renderable {
 public:
  Sprite sprite;
  Color color = Color::white();
  /// Width and height in world units (before the object's scale).
  Vector2 size{1, 1};
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  /// Dark outline width in pixels on a 720-pixel-high screen (scaled with the screen; 0: none).
  float outlineWidth = 1.6f;
  Color outlineColor = Color(0.07f, 0.07f, 0.1f, 1.0f);
  /// Glow halo width in pixels on a 720-pixel-high screen (0: none), for blades and bright bits.
  float glowWidth = 0.0f;

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  /// Copies the block's properties over the material's when drawing (an empty block clears).
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }

  /// The colour it draws with (all tints multiplied).
  Color finalColor() const;
  /// Maps shape space (-0.5..0.5) to world space, flips and scale included.
  Vector2 ShapeToWorld(Vector2 shapePoint) const;

  void Draw(DrawContext& ctx) override;
  /// Draws the picture's silhouette in one colour, grown by `growPixels` (at 720p) beyond its
  /// outline (a rim drawn underneath it; see RimRenderer). Under an opaque picture only the
  /// part past the picture's edge is painted.
  void DrawSilhouette(DrawContext& ctx, Color silhouette, float growPixels);
  bool GetWorldBounds(Bounds2D& out) const override;

 private:
  void DrawStyled(DrawContext& ctx, const Color* silhouette, float growPixels);
  const Shape& DrawnShape();
  Material material_;
  MaterialPropertyBlock block_;
  Shape sliced_;
  Vector2 slicedFor_{-1, -1};
  std::string slicedShape_;
};

}  // namespace engine
