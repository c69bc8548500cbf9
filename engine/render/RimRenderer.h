#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderable.h"

namespace engine {

class SpriteRenderer;
class LineRenderer;

/// A light rim around a group of pictures drawn as one silhouette: every listed sprite and line
/// is drawn once more at this renderable's sorting order (set it below the pictures), filled
/// with `color` and grown by its own outline plus `width`. Behind the pictures' dark outlines
/// this gives a two-tone edge that reads on dark and light backgrounds alike, and no rim shows
/// where the pictures overlap one another. Hidden or disabled pictures get no rim; a fading
/// one's rim fades with it.
class RimRenderer : public Renderable {
 public:
  std::vector<Ref<SpriteRenderer>> sprites;
  std::vector<Ref<LineRenderer>> lines;
  Color color = Color(1.0f, 1.0f, 1.0f, 0.7f);
  /// Rim width in pixels on a 720-pixel-high screen, outside the pictures' outlines.
  float width = 1.6f;

  void Draw(DrawContext& ctx) override;
};

}  // namespace engine
