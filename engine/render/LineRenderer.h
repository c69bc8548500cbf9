#pragma once
#include <vector>

#include "engine/render/Renderable.h"

namespace engine {

/// Draws a line through a list of points as a triangle strip (ropes, beams, aim lines). Width
/// and colour run from their start to their end values along the line's length. Points are
/// world positions, or with `useWorldSpace` off, local to the object.
class LineRenderer : public Renderable {
 public:
  bool useWorldSpace = true;
  /// Widths in world units at the first and last point (times `widthMultiplier`).
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  /// Joins the last point back to the first.
  bool loop = false;
  /// Rounded ends when above 0 (number of corners per half circle).
  int numCapVertices = 0;
  /// Glow halo and dark outline widths in pixels on a 720-pixel-high screen (0: none).
  float glowWidth = 0.0f;
  float outlineWidth = 0.0f;
  Color outlineColor = Color(0.07f, 0.07f, 0.1f, 1.0f);

  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Grows (new points at the origin) or shrinks the point list.
  void SetPositionCount(int count);
  /// Sets one point; an index outside 0..positionCount-1 is logged and ignored.
  void SetPosition(int index, Vector2 position);
  /// The point, or zero (logged) for a bad index.
  Vector2 GetPosition(int index) const;
  /// Replaces every point (the count follows).
  void SetPositions(const std::vector<Vector2>& positions) { positions_ = positions; }
  const std::vector<Vector2>& GetPositions() const { return positions_; }

  /// Width in world units at a fraction 0..1 of the length, multiplier included.
  float WidthAt(float t) const { return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier; }
  Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, t); }
  /// The points in world space.
  std::vector<Vector2> WorldPositions() const;

  void Draw(DrawContext& ctx) override;
  /// Draws the line in one colour, widened by `growPixels` (at 720p) beyond its outline (a rim
  /// drawn underneath it; see RimRenderer).
  void DrawSilhouette(DrawContext& ctx, Color silhouette, float growPixels);
  bool GetWorldBounds(Bounds2D& out) const override;

 private:
  void DrawStyled(DrawContext& ctx, const Color* silhouette, float growPixels);
  std::vector<Vector2> positions_;
};

}  // namespace engine
