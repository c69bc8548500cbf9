#include "game/arena/SoftParticleRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Geometry.h"

namespace game {

void SoftParticleRenderer::Draw(engine::DrawContext& ctx) {
  if (!source) return;
  source->GetParticles(particles_);
  auto& tris = ctx.scratch;
  tris.clear();
  for (const engine::Particle& p : particles_) {
    engine::Vector2 c = ctx.ToScreen(source->ToWorld(p.position));
    float r = ctx.ToPixels(source->CurrentSize(p) * 0.5f);
    engine::Color inner = source->CurrentColor(p), outer = inner.WithAlpha(0.0f);
    std::vector<engine::Vector2> rim = engine::Geometry::Circle(c, r, 24);
    for (size_t i = 0; i < rim.size(); ++i) {
      tris.push_back({c, inner});
      tris.push_back({rim[i], outer});
      tris.push_back({rim[(i + 1) % rim.size()], outer});
    }
  }
  ctx.Fill(tris);
}

}  // namespace game
