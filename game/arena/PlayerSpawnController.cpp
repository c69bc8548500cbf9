/*
 * Picks a random child's position as the spawn point and hides the spawn markers when enabled.
 */
#include "game/arena/PlayerSpawnController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/arena/SpawnPointMarker.h"

namespace game {

engine::Vector2 PlayerSpawnController::GetRandomSpawnPosition() const {
  const auto& points = transform().children();
  if (points.empty()) {
    engine::Log::Warn("PlayerSpawnController on " + name() + " has no spawn points; using its own position");
    return transform().position();
  }
  // Relies on the integer Range leaving out its upper bound, since size() itself would index past
  // the end.
  int i = engine::Random::Range(0, static_cast<int>(points.size()));
  return points[i]->position();
}

void PlayerSpawnController::OnEnable() { SpawnPointMarker::ShowAllIn(gameObject(), false); }

}  // namespace game
