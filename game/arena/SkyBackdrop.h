#pragma once
#include "engine/render/Renderable.h"
#include "game/arena/MapStyle.h"

namespace game {

/// The screen-filling sky of a background: a vertical gradient and an optional glowing sun or
/// moon at a fixed place on the screen. Drawn first, on the "Background" sorting layer.
class SkyBackdrop : public engine::Renderable {
 public:
  SkyBackdrop();
  BackgroundDefinition look;

  void Draw(engine::DrawContext& ctx) override;
};

}  // namespace game
