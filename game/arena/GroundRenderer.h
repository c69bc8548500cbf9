#pragma once
#include <vector>

#include "engine/render/Bounds2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace game {

/// Draws a ground piece: its outlines filled with material 0's "_Color" (shaded slightly darker
/// toward the bottom) and traced with material 1's "_Color" as a thick edge. Outlines are in the
/// object's local space, in game units.
class GroundRenderer : public engine::Renderable {
 public:
  GroundRenderer();

  /// Material 0 is the fill, material 1 the edge.
  engine::Material materials[2];
  /// Edge width in world units.
  float edgeWidth = 1.6f;
  /// How much darker the fill gets at its lowest point (0 = flat).
  float shade = 0.28f;

  /// Replaces the outlines (local points, any winding, concave allowed).
  void SetOutlines(std::vector<std::vector<engine::Vector2>> outlines);
  const std::vector<std::vector<engine::Vector2>>& outlines() const { return outlines_; }

  engine::Color fillColor() const;
  engine::Color edgeColor() const;

  void Draw(engine::DrawContext& ctx) override;
  bool GetWorldBounds(engine::Bounds2D& out) const override;

 private:
  /// A small convex piece of the fill, cut from the outlines on a grid so that its triangles
  /// stay compact on screen and the pieces out of view can be skipped.
  struct FillPiece {
    std::vector<engine::Vector2> points;
    std::vector<int> triangles;
    engine::Bounds2D bounds;  // local space
  };
  /// World units a drop shadow lies off its piece (at the high graphics level).
  static constexpr engine::Vector2 kShadowOffset{0.9f, -1.6f};
  void DrawShadow(engine::DrawContext& ctx, const engine::Bounds2D& view);
  void AddFill(const std::vector<engine::Vector2>& outline);
  void AddConvexFill(const std::vector<engine::Vector2>& piece);

  std::vector<std::vector<engine::Vector2>> outlines_;
  std::vector<FillPiece> fill_;
  float localBottom_ = 0.0f, localTop_ = 0.0f;
};

}  // namespace game
