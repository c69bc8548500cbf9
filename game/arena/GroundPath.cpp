#include "game/arena/GroundPath.h"

#include <cstdlib>

namespace game::GroundPath {

using engine::Vector2;

std::vector<Vector2> Resample(const std::vector<Vector2>& outline) {
  std::vector<Vector2> out;
  if (outline.empty()) return out;
  Vector2 anchor = outline[0];
  for (size_t j = 1; j < outline.size(); ++j) {
    Vector2 point = outline[j];
    float d = Vector2::Distance(anchor, point);
    if (d <= kMinSpacing) continue;
    // Long edges get intermediate points every 10 units until at most 20 are left. Far from
    // the origin a 10-unit step can vanish in float rounding, so the steps are also counted.
    for (int steps = 0; d > kMaxSpacing && steps < kMaxStepsPerEdge; ++steps) {
      anchor = Vector2::MoveTowards(anchor, point, kMinSpacing);
      out.push_back(anchor);
      d = Vector2::Distance(anchor, point);
    }
    out.push_back(point);
    anchor = point;
  }
  return out;
}

float TotalLength(const std::vector<Vector2>& path) {
  return PartialLength(path, 0, static_cast<int>(path.size()) + 1);
}

int Nearest(const std::vector<Vector2>& path, Vector2 pos) {
  int best = -1;
  float bestSqr = 0.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    float sqr = (path[i] - pos).sqrMagnitude();
    if (best < 0 || sqr < bestSqr) {
      best = static_cast<int>(i);
      bestSqr = sqr;
    }
  }
  return best;
}

float PartialLength(const std::vector<Vector2>& path, int a, int b) {
  float sum = 0.0f;
  int last = std::min(b - 2, static_cast<int>(path.size()) - 2);
  for (int i = std::max(a, 0); i <= last; ++i) sum += Vector2::Distance(path[i], path[i + 1]);
  return sum;
}

float DistanceLeftWave(const std::vector<Vector2>& path, float total, int from, int to) {
  if (to < from) return PartialLength(path, to, from);
  return total - PartialLength(path, from, to);
}

Vector2 PositionToMove(const std::vector<Vector2>& path, float total, Vector2 standingPos, Vector2 targetPos,
                       Vector2* chosen) {
  const int n = static_cast<int>(path.size());
  if (n == 0) return targetPos;
  int from = Nearest(path, standingPos);
  int to = Nearest(path, targetPos);
  if (std::abs(to - from) < 2) return targetPos;

  float w = DistanceLeftWave(path, total, from, to);
  int step = w > total - w ? 1 : -1;
  int next = from + step;
  // The loop's first and last points are the same place, so stepping past either end lands one
  // point in from the other end.
  if (next < 0) next = (n - 1) + next;
  if (next > n - 1) next = next - (n - 1);

  Vector2 point = path[next];
  if (chosen) *chosen = point;
  return Vector2::Distance(point, standingPos) > 1.0f ? point : standingPos;
}

Vector2 NearestWithDirection(const std::vector<Vector2>& path, Vector2 position, int direction) {
  const int n = static_cast<int>(path.size());
  if (n == 0) return position;
  int index = Nearest(path, position) + direction;
  if (index < 0) index = n - 1;
  if (index > n - 1) index = 0;
  return path[index];
}

}  // namespace game::GroundPath
