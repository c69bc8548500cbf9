#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

/// A ground piece with a coarse walking path along its collider's outline (world coordinates),
/// which the movement planner follows to get around the piece. The base keeps the path and
/// answers the queries; the kinds below build it.
class WorldGround : public engine::Component {
 public:
  /// The ground path, world coordinates, in order (an open polyline).
  std::vector<engine::Vector2> paths;
  /// Sum of the segment lengths of the path (no closing segment).
  float totalDistanceGround = 0.0f;
  /// The ground's own collider, fetched when the component is created.
  engine::Ref<engine::Collider2D> col;
  /// Last point chosen by GetPositionToMove (debug drawing only).
  engine::Vector2 test;

  /// Called once when the component is created, before `col` is fetched.
  virtual void InitPath() {}
  /// Rebuilds `paths` and `totalDistanceGround`.
  virtual void UpdatePath() {}

  /// Index of the path point nearest to `worldPos`; ties keep the lowest index (-1 without a
  /// path).
  int GetNearestPath(engine::Vector2 worldPos) const;
  /// The length left to walk between two path indices (see GroundPath::DistanceLeftWave).
  float DistanceLeftWave(int from, int to) const;
  /// The next point to walk to along the ground from `standingPos` toward `targetPos`.
  engine::Vector2 GetPositionToMove(engine::Vector2 standingPos, engine::Vector2 targetPos);
  /// The path point next to the nearest one in `direction` (+1 / -1), wrapping at the ends.
  engine::Vector2 GetNearestPositionWithDirection(engine::Vector2 position, int direction) const;

  void Awake() override;
  bool wantsUpdates() const override { return false; }

 protected:
  /// Resamples path 0 of the polygon collider on this object into `paths`.
  void BuildPolygonPath();
};

}  // namespace game
