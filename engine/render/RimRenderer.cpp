/*
 * Draws the silhouettes of its sprites, then of its lines, skipping null references and pictures
 * not active and enabled.
 */
#include "engine/render/RimRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RimRenderer::Draw(DrawContext& ctx) {
  for (auto& s : sprites)
    if (s && s->isActiveAndEnabled()) s->DrawSilhouette(ctx, color, width);
  for (auto& l : lines)
    if (l && l->isActiveAndEnabled()) l->DrawSilhouette(ctx, color, width);
}

}  // namespace engine
