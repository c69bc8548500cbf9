/*
 * Places a spawn's announcing effect unrotated, treating a missing template as no effect without
 * logging.
 */
#include "game/match/PreSpawnEffect.h"

#include "engine/core/Scene.h"

namespace game {

void ShowPreSpawnFX(engine::Scene& scene, const std::string& fx, engine::Vector2 position) {
  if (fx.empty() || !scene.templates().Has(fx)) return;
  scene.Instantiate(fx, position, 0.0f);
}

}  // namespace game
