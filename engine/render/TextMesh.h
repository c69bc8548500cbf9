#pragma once
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"

namespace engine {

/// A text label in the world (damage numbers, distance markers, names): drawn upright at its
/// object's position, `size` world units per line (times the object's y scale), with a dark
/// outline so it reads on any background.
class TextMesh : public Renderable {
 public:
  std::string text;
  /// Height of one line in world units.
  float size = 6.0f;
  Color color = Color::white();
  TextAlign alignment = TextAlign::Center;
  TextVAlign anchor = TextVAlign::Middle;
  bool bold = true;
  /// Outline offset in pixels on a 720-pixel-high screen (0: none).
  float outlineWidth = 1.5f;
  Color outlineColor = Color(0.05f, 0.05f, 0.08f, 1.0f);

  /// Font size in pixels it draws at through this camera mapping.
  float PixelSize(float pixelsPerUnit) const;
  void Draw(DrawContext& ctx) override;
  bool GetWorldBounds(Bounds2D& out) const override;
};

}  // namespace engine
