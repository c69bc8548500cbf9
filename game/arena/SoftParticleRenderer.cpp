/*
 * Fetches the source's particles into a reused buffer on each draw, converts them to discs in
 * screen pixels and hands the whole batch to the device in one call.
 */
#include "game/arena/SoftParticleRenderer.h"

#include "engine/render/DrawContext.h"

namespace game {

void SoftParticleRenderer::Draw(engine::DrawContext& ctx) {
  if (!source) return;
  source->GetParticles(particles_);
  discs_.clear();
  for (const engine::Particle& p : particles_)
    discs_.push_back({ctx.ToScreen(source->ToWorld(p.position)), ctx.ToPixels(source->CurrentSize(p) * 0.5f),
                      source->CurrentColor(p)});
  ctx.device.FillSoftDiscs(discs_.data(), static_cast<int>(discs_.size()));
}

}  // namespace game
