/*
 * Deals a spawner's children in random order by drawing indices from a list that shrinks and is
 * refilled from a full copy. Build must run first; until then Draw gives -1 and Position the
 * fallback.
 */
#include "game/match/SpawnPointBag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void SpawnPointBag::Build(engine::GameObject& spawner) {
  points_.clear();
  baseSpawnIndex.clear();
  for (engine::Transform* child : spawner.transform().children()) {
    // Taken before the point is added, so each index matches its place in points_.
    baseSpawnIndex.push_back(static_cast<int>(points_.size()));
    points_.emplace_back(&child->gameObject());
  }
  spawnIndexLeft = baseSpawnIndex;
  built_ = true;
}

int SpawnPointBag::Draw() {
  RefillIfEmpty();
  if (spawnIndexLeft.empty()) return -1;
  int pick = engine::Random::Range(0, static_cast<int>(spawnIndexLeft.size()));
  int index = spawnIndexLeft[static_cast<size_t>(pick)];
  spawnIndexLeft.erase(spawnIndexLeft.begin() + pick);
  // Refilling right after the last draw keeps the list non-empty between calls. With three points,
  // the third draw leaves 0, 1 and 2 available again, so the same point can come up twice in a row
  // across rounds.
  RefillIfEmpty();
  return index;
}

void SpawnPointBag::Remove(int index) {
  std::erase(spawnIndexLeft, index);
  RefillIfEmpty();
}

engine::Vector2 SpawnPointBag::Position(int index, engine::Vector2 fallback) const {
  if (index < 0 || index >= pointCount() || !points_[static_cast<size_t>(index)]) return fallback;
  return points_[static_cast<size_t>(index)]->transform().position();
}

void SpawnPointBag::RefillIfEmpty() {
  if (spawnIndexLeft.empty()) spawnIndexLeft = baseSpawnIndex;
}

}  // namespace game
