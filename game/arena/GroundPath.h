#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace game {

/// The coarse walking path along a ground's outline, and the queries the movement planner asks
/// of it. All points are world coordinates in game units; the path is an open polyline.
namespace GroundPath {

/// Points closer than this to the last kept point are dropped when resampling.
constexpr float kMinSpacing = 10.0f;
/// Longer edges are cut into steps of kMinSpacing until the rest is at most this long.
constexpr float kMaxSpacing = 20.0f;
/// At most this many intermediate points per edge (an edge across the whole world).
constexpr int kMaxStepsPerEdge = 2000;

/// Resamples an outline (in order) into a polyline whose points lie 10 to 20 units apart. The
/// first outline point only anchors the walk and is never emitted; the closing edge back to it
/// is not sampled. Empty when every point lies within 10 units of the anchor.
std::vector<engine::Vector2> Resample(const std::vector<engine::Vector2>& outline);

/// Sum of the lengths of the segments between consecutive points (no closing segment).
float TotalLength(const std::vector<engine::Vector2>& path);

/// Index of the point nearest to `pos`; ties keep the lowest index. -1 for an empty path.
int Nearest(const std::vector<engine::Vector2>& path, engine::Vector2 pos);

/// Sum of the segment lengths (i, i+1) for i = a .. b-2; 0 when b-1 <= a.
float PartialLength(const std::vector<engine::Vector2>& path, int a, int b);

/// Length left to walk between two path indices: the stretch between them when `to` < `from`,
/// else the total length minus that stretch.
float DistanceLeftWave(const std::vector<engine::Vector2>& path, float total, int from, int to);

/// The next point to walk to along the path from `standingPos` toward `targetPos`, treating the
/// path as a loop whose first and last points are the same place. Returns the target itself
/// when both lie on the same stretch (nearest indices less than 2 apart), and `standingPos`
/// when the chosen point is within 1 unit. `chosen` receives the picked path point, if any.
engine::Vector2 PositionToMove(const std::vector<engine::Vector2>& path, float total,
                               engine::Vector2 standingPos, engine::Vector2 targetPos,
                               engine::Vector2* chosen = nullptr);

/// The point at index Nearest(position) + direction, wrapped: below 0 becomes the last point,
/// past the last becomes point 0. `position` itself for an empty path.
engine::Vector2 NearestWithDirection(const std::vector<engine::Vector2>& path, engine::Vector2 position,
                                     int direction);

}  // namespace GroundPath
}  // namespace game
