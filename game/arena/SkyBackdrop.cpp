#include "game/arena/SkyBackdrop.h"

#include "engine/render/DrawContext.h"

namespace game {

SkyBackdrop::SkyBackdrop() {
  sortingLayerName = "Background";
  sortingOrder = -1000;
}

void SkyBackdrop::Draw(engine::DrawContext& ctx) {
  engine::RenderDevice& d = ctx.device;
  float w = static_cast<float>(d.width()), h = static_cast<float>(d.height());
  d.FillGradientRect({0, 0, w, h}, look.skyTop, look.skyBottom);
  if (!look.hasSun) return;
  // The radius is a share of the screen height (given for a 230-unit-high view).
  float r = look.sunRadius / 230.0f * h;
  engine::Vector2 c{look.sunViewport.x * w, (1.0f - look.sunViewport.y) * h};
  for (int ring = 10; ring >= 1; --ring)
    d.FillCircle(c, r * (1.0f + ring * 0.16f), look.sunColor.WithAlpha(0.035f * look.sunColor.a));
  d.FillCircle(c, r, look.sunColor);
}

}  // namespace game
