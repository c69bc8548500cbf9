/*
 * Holds a ground's walking path and forwards the queries on it to GroundPath. Awake calls the
 * virtual InitPath, where a subclass can fill the path and its total length, which the queries use
 * together and so must match.
 */
#include "game/arena/WorldGround.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/arena/GroundPath.h"

namespace game {

void WorldGround::Awake() {
  InitPath();
  col = GetComponent<engine::Collider2D>();
}

int WorldGround::GetNearestPath(engine::Vector2 worldPos) const {
  return GroundPath::Nearest(paths, worldPos);
}

float WorldGround::DistanceLeftWave(int from, int to) const {
  return GroundPath::DistanceLeftWave(paths, totalDistanceGround, from, to);
}

engine::Vector2 WorldGround::GetPositionToMove(engine::Vector2 standingPos, engine::Vector2 targetPos) {
  return GroundPath::PositionToMove(paths, totalDistanceGround, standingPos, targetPos, &test);
}

engine::Vector2 WorldGround::GetNearestPositionWithDirection(engine::Vector2 position, int direction) const {
  return GroundPath::NearestWithDirection(paths, position, direction);
}

void WorldGround::BuildPolygonPath() {
  paths.clear();
  // Both are reset first, so a missing or empty polygon leaves no stale path.
  totalDistanceGround = 0.0f;
  // Fetched here because Awake sets the collider reference only after InitPath.
  auto* poly = GetComponent<engine::PolygonCollider2D>();
  if (!poly || poly->pathCount() == 0) return;
  std::vector<engine::Vector2> world;
  // The offset is local, so it is added before the transform is applied.
  for (engine::Vector2 p : poly->GetPath(0)) world.push_back(transform().TransformPoint(p + poly->offset()));
  paths = GroundPath::Resample(world);
  totalDistanceGround = GroundPath::TotalLength(paths);
}

}  // namespace game
