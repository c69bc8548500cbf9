#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderable.h"

namespace game {

/// Draws the particles of a particle effect as soft puffs: full colour at the centre fading to
/// nothing at the rim (fog banks, haze). The effect's own renderer should be off.
class SoftParticleRenderer : public engine::Renderable {
 public:
  engine::Ref<engine::ParticleSystem> source;

  void Draw(engine::DrawContext& ctx) override;

 private:
  std::vector<engine::Particle> particles_;
  std::vector<engine::SoftDisc> discs_;
};

}  // namespace game
